/*
 * A function-local static gives one pose, made on first call.
 */
#include "Preview3D.h"

TPreview3D &preview3D()
{
    static TPreview3D pose;
    return pose;
}
