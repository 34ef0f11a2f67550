#pragma once
// The program's shared core: installation settings, data files, the pupil's
// selection and the shared sets and generator.
#include "DataFiles.h"
#include "Errors.h"
#include "Random.h"
#include "Selection.h"
#include "Settings.h"
#include "ULChSet.h"
