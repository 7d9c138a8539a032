#pragma once

#include <functional>

namespace velmora {

class Node;

// Something that changes a node over time on the game clock (float, path and bitmap-list animations).
class Animation {
public:
    virtual ~Animation() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

    std::function<void()> onFinish;
};

} // namespace velmora
