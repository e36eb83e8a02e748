#pragma once

// A process-wide instance of T, made on the first getInstance() and destroyed
// at process exit. T derives from Singleton<T> and befriends it when its
// constructor is not public.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};
