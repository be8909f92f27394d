// The whole window-library stand-in in one include.
#pragma once

#include "formkit/application.h"
#include "formkit/control.h"
#include "formkit/controls.h"
#include "formkit/file_lists.h"
#include "formkit/form.h"
#include "formkit/image.h"
#include "formkit/menu.h"
#include "formkit/open_dialog.h"
