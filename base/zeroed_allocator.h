// An allocator for large arrays of numbers that start as zeros: the memory comes zeroed from
// the system, and the elements are left as they are instead of being written with the zeros
// they already hold, so that a page costs nothing until it is used.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace lumora {

template <typename T>
struct TZeroedAllocator {
  static_assert(std::is_trivial_v<T>, "only numbers and other plain values start as zero bytes");
  using value_type = T;

  TZeroedAllocator() = default;
  template <typename U>
  TZeroedAllocator(const TZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (void* block = std::calloc(count, sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, std::size_t) noexcept { std::free(block); }

  // A value-initialised element is the zero that calloc left there.
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

template <typename T, typename U>
bool operator==(const TZeroedAllocator<T>&, const TZeroedAllocator<U>&) {
  return true;
}
template <typename T, typename U>
bool operator!=(const TZeroedAllocator<T>&, const TZeroedAllocator<U>&) {
  return false;
}

}  // namespace lumora
