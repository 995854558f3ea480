#include "platform/growing_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {

// From this size on a block has pages of its own.
constexpr size_t kMappedFrom = 256 * 1024;

size_t PageRounded(size_t size) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return (size + page - 1) / page * page;
}

}  // namespace

GrowingBlock::GrowingBlock(const GrowingBlock& other) { Append(other.data_, other.size_); }

GrowingBlock::~GrowingBlock() {
  if (mapped_) {
    ::munmap(data_, capacity_);
  } else {
    std::free(data_);
  }
}

void GrowingBlock::Append(const void* bytes, size_t count) {
  if (count == 0) return;
  Reserve(size_ + count);
  std::memcpy(data_ + size_, bytes, count);
  size_ += count;
}

void GrowingBlock::Reserve(size_t needed) {
  if (needed <= capacity_) return;
  const size_t capacity = std::max({needed, capacity_ * 2, size_t{256}});
  void* grown = nullptr;
  size_t grownCapacity = capacity;
  if (capacity < kMappedFrom) {
    grown = std::realloc(data_, capacity);
  } else {
    grownCapacity = PageRounded(capacity);
    if (mapped_) {
      grown = ::mremap(data_, capacity_, grownCapacity, MREMAP_MAYMOVE);
    } else {
      grown = ::mmap(nullptr, grownCapacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (grown != MAP_FAILED) {
        if (size_ != 0) std::memcpy(grown, data_, size_);
        std::free(data_);
        mapped_ = true;
      }
    }
    if (grown == MAP_FAILED) grown = nullptr;
  }
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = grownCapacity;
}

}  // namespace platform
