#pragma once

#include <utility>

namespace velmora {

// Stores `value` in `field` and reports whether it differed, so setters that change nothing mark nothing dirty.
template <class T> bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Calls an event callback if one is bound. It calls a copy: the handler may rebind or clear its own callback.
template <class F, class... Args> void raise(const F& callback, Args&&... args)
{
    if (!callback)
        return;
    const F copy = callback;
    copy(std::forward<Args>(args)...);
}

} // namespace velmora
