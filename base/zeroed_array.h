// A fixed number of plain values that start as zeros. The memory comes zeroed from the system
// instead of being written with zeros, so a page of a large array costs nothing until a value
// on it is written.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace lumora {

template <typename T>
class TZeroedArray {
  static_assert(std::is_trivial_v<T>, "only plain values start as zero bytes");

 public:
  explicit TZeroedArray(std::size_t count) : values_(static_cast<T*>(std::calloc(count, sizeof(T)))), size_(count) {
    if (!values_ && count > 0) throw std::bad_alloc();
  }

  std::size_t size() const { return size_; }
  T* data() { return values_.get(); }
  const T* data() const { return values_.get(); }
  T& operator[](std::size_t i) { return values_.get()[i]; }
  const T& operator[](std::size_t i) const { return values_.get()[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }

 private:
  struct TFree {
    void operator()(T* values) const { std::free(values); }
  };
  std::unique_ptr<T[], TFree> values_;
  std::size_t size_;
};

}  // namespace lumora
