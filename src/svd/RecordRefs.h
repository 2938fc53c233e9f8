// Records of one kind named by their positions in their file's list of that
// kind: a used-by list, at four bytes a use. Iterates as pointers to records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

namespace svd {

template <typename Record>
class RecordRefs {
public:
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = const Record*;
        using difference_type = std::ptrdiff_t;
        using reference = const Record*;

        Iterator() = default;
        Iterator(const Record* records, const std::uint32_t* position) : records_(records), position_(position) {}

        const Record* operator*() const { return records_ + *position_; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++position_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.position_ == b.position_; }

    private:
        const Record* records_ = nullptr;
        const std::uint32_t* position_ = nullptr;
    };

    RecordRefs() = default;
    // `positions` index `records`, the file's whole list of the kind.
    RecordRefs(const Record* records, std::span<const std::uint32_t> positions)
        : records_(records), positions_(positions) {}

    Iterator begin() const { return {records_, positions_.data()}; }
    Iterator end() const { return {records_, positions_.data() + positions_.size()}; }
    std::size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }
    const Record* operator[](std::size_t index) const { return records_ + positions_[index]; }

private:
    const Record* records_ = nullptr;
    std::span<const std::uint32_t> positions_;
};

}  // namespace svd
