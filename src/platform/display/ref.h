#pragma once

#include <type_traits>
#include <utility>

#include "platform/console.h"

namespace platform {

/// What a Ref needs of its object. It is apart from DisplayObject so that a Ref can name a class not yet defined.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    virtual void removeSelf() = 0;
    bool isRemoved() const { return _isRemoved; }

protected:
    Counted() = default;
    virtual ~Counted() = default;
    void markRemoved() { _isRemoved = true; }

private:
    template <class>
    friend class Ref;

    void retain() { ++_references; }
    void release();

    int _references = 1;  ///< The maker's, so that a constructor may hand out handles to its own object.
    bool _isRemoved = false;
};

/// A handle to a display object. Once the object is removed the handle is false, and still safe to use: nothing done
/// through it shows. Only a handle that was never given an object must not be followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object), _counted(object) { retain(); }
    Ref(const Ref& other) : _object(other._object), _counted(other._counted) { retain(); }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}
    Ref& operator=(Ref other) {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
        return *this;
    }
    ~Ref() {
        if (_counted) _counted->release();
    }

    template <class... Arguments>
    static Ref make(Arguments&&... arguments) {
        Ref made(new T(std::forward<Arguments>(arguments)...));
        made._counted->release();
        return made;
    }

    explicit operator bool() const { return _counted && !_counted->isRemoved(); }
    bool operator==(const Ref& other) const { return _object == other._object; }
    T* get() const { return _object; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        require(_object != nullptr, "An empty display handle was followed");
        return _object;
    }

    /// Removes the object, if there is one.
    void remove() const {
        if (*this) _counted->removeSelf();
    }

private:
    void retain() {
        if (_counted) _counted->retain();
    }

    T* _object = nullptr;
    Counted* _counted = nullptr;
};

}
