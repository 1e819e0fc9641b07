#pragma once

// Everything a screen needs of the form model.
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_format.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/owner_drawn.h"
#include "platform/ui/spread_grid.h"
#include "platform/ui/text_box.h"
