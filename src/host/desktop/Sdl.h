#pragma once

#include <memory>

#include <SDL.h>

namespace vel {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const
    {
        release(handle);
    }
};

/// A handle of a C library, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// For the life of a thread that SDL did not start: frees what SDL keeps for it.
struct SdlGuestThread {
    SdlGuestThread() = default;
    SdlGuestThread(const SdlGuestThread&) = delete;
    SdlGuestThread& operator=(const SdlGuestThread&) = delete;
    ~SdlGuestThread() { SDL_TLSCleanup(); }
};

} // namespace vel
