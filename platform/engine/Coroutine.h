#pragma once
// The coroutine types the routines are built on, from the standard header
// where the library has it and from <experimental/coroutine> where it does
// not yet (clang 14's libc++, which the browser build's toolchain ships).
// Code names them as puntos::coroutine_handle, suspend_always, suspend_never.

#if __has_include(<coroutine>)
#include <coroutine>
namespace puntos {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace puntos
#else
#include <experimental/coroutine>
namespace puntos {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace puntos
#endif
