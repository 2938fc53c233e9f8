// The document window as the application lays it out: its tabs, tables,
// columns and controls.
#pragma once

#include "platform/Interface.h"

namespace app {

const platform::WindowDescription& documentWindowDescription();

}  // namespace app
