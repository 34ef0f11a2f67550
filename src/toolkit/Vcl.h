#pragma once
// Everything the screens use of the toolkit.
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "ImgList.h"
#include "Platform.h"
#include "StdCtrls.h"
#include "Types.h"
