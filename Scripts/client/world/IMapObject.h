#pragma once

#include "client/platform/Ref.h"

namespace kav {

/// Whatever stands on the map and can be tapped or focused. Its position is the middle of its bottom edge.
class IMapObject : public virtual Object {
public:
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    virtual int getW() const = 0;
    virtual int getH() const = 0;
    virtual void stopMoving() = 0;
    virtual bool isInvisible() const = 0;
};

} // namespace kav
