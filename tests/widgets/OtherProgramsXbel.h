// A recently-used list written by other programs, for the tests of ours.
#pragma once

// As a GTK program leaves it: other programs' bookmarks with a title and a
// description, groups, private flags, and times with and without fractions.
inline const char* const otherPrograms = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/user/Documents/notes%20%C3%A4.txt" added="2026-11-30T09:15:02.123456Z" modified="2026-12-01T10:00:00.000001Z" visited="2026-12-01T10:00:00.000001Z">
    <title>Notes &amp; more</title>
    <desc>Café &lt;draft&gt;</desc>
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:groups>
          <bookmark:group>gedit</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-12-01T10:00:00.000001Z" count="4"/>
        </bookmark:applications>
        <bookmark:private/>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/user/Music/show.svd" added="2026-12-02T08:00:00.000000Z" modified="2026-12-02T08:00:00.000000Z" visited="2026-12-02T08:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/octet-stream"/>
        <bookmark:applications>
          <bookmark:application name="Files" exec="&apos;nautilus %u&apos;" modified="2026-12-02T08:00:00.000000Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// A list with one entry of ours, counted COUNT times.
inline const char* const ourEntryCounted = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///tmp/a.svd" added="2026-12-01T10:00:00.000000Z" modified="2026-12-01T10:00:00.000000Z" visited="2026-12-01T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/x-roland-svd"/>
        <bookmark:applications>
          <bookmark:application name="SVD Browser" exec="&apos;svd-browser %u&apos;" modified="2026-12-01T10:00:00.000000Z" count="COUNT"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// A list as another program may leave it that GLib cannot read: metadata of
// another owner with an element of its own.
inline const char* const otherOwnersMetadata = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/user/notes.txt" added="2026-11-30T09:15:02Z" modified="2026-12-01T10:00:00Z" visited="2026-12-01T10:00:00Z">
    <info>
      <metadata owner="http://example.org/other">
        <custom value="kept">text &amp; more</custom>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// Another program's bookmark of the file %1, with the application that
// used it: GLib keeps no bookmark without one.
inline constexpr const char* foreignBookmark =
    "<bookmark href=\"%1\" added=\"2026-12-01T10:00:00Z\" modified=\"2026-12-01T10:00:00Z\" "
    "visited=\"2026-12-01T10:00:00Z\"><info><metadata owner=\"http://freedesktop.org\">"
    "<mime:mime-type type=\"text/plain\"/><bookmark:applications><bookmark:application name=\"Other\" "
    "exec=\"&apos;other %u&apos;\" modified=\"2026-12-01T10:00:00Z\" count=\"1\"/></bookmark:applications>"
    "</metadata></info></bookmark>";
