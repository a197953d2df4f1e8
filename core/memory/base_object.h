// The root of the classes that have virtual operations.
#pragma once

// Objects are made by MakeOnHost, which answers null when memory is refused, and are owned through a HostPtr to their
// own class or any of its bases. Single inheritance keeps that pointer the address of the host's block.
class BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;
};
