#pragma once
// Bytes that grow at the end. A large block is pages of its own that the
// system extends or moves as it grows, so growing leaves no abandoned copy
// behind and pages not yet written take no memory: a run of 100,000 names
// costs the memory it fills, not the sum of the sizes it passed through.

#include <cstddef>

namespace platform {

class GrowingBlock {
 public:
  GrowingBlock() = default;
  GrowingBlock(const GrowingBlock& other);
  GrowingBlock& operator=(const GrowingBlock&) = delete;
  ~GrowingBlock();

  char* Data() const { return data_; }
  size_t Size() const { return size_; }

  void Append(const void* bytes, size_t count);
  // Gives up the bytes beyond the first count (count no more than Size()).
  void Truncate(size_t count) { size_ = count; }

 private:
  void Reserve(size_t needed);

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool mapped_ = false;
};

}  // namespace platform
