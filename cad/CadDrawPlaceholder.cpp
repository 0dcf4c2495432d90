#include "CadDrawTypes.h"
