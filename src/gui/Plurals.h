// English plural forms for the program's own texts: a text with "%n" written
// with "(s)" ("%n backup(s)") reads "1 backup", "2 backups". Installed as a
// translator, so that tr() with a count gives the proper form; a translation
// into another language brings its own forms.
#pragma once

namespace gui {

// Installs the translator in the running application, once.
void installEnglishPlurals();

}  // namespace gui
