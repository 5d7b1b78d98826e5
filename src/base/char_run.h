// What texts and raw bytes have in common: each is a run of chars, held in a std::string or seen
// through a std::string_view. Each kind is a class of its own, so that a text never passes for
// bytes nor bytes for a text, and takes these members from a template made for its kind alone.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace v2k {

/// The members of `View`, a run of chars of one kind that somebody else holds.
template <typename View>
class CharRunView {
public:
    using size_type = std::size_t;
    using const_iterator = std::string_view::const_iterator;
    static constexpr size_type npos = std::string_view::npos;

    constexpr size_type size() const { return chars_.size(); }
    constexpr bool empty() const { return chars_.empty(); }
    constexpr const char* data() const { return chars_.data(); }
    constexpr const_iterator begin() const { return chars_.begin(); }
    constexpr const_iterator end() const { return chars_.end(); }
    constexpr char operator[](size_type index) const { return chars_[index]; }
    constexpr char front() const { return chars_.front(); }
    constexpr char back() const { return chars_.back(); }

    constexpr View substr(size_type offset, size_type count = npos) const {
        return Made(chars_.substr(offset, count));
    }
    constexpr void remove_prefix(size_type count) { chars_.remove_prefix(count); }
    constexpr size_type find(char c, size_type from = 0) const { return chars_.find(c, from); }
    constexpr size_type find(const View& part, size_type from = 0) const {
        return chars_.find(part.chars_, from);
    }
    constexpr bool starts_with(const View& start) const { return chars_.starts_with(start.chars_); }

    friend constexpr bool operator==(const View& a, const View& b) { return a.chars_ == b.chars_; }
    friend constexpr std::strong_ordering operator<=>(const View& a, const View& b) {
        return a.chars_ <=> b.chars_;
    }

protected:
    constexpr CharRunView() = default;
    constexpr explicit CharRunView(std::string_view chars) : chars_(chars) {}

    static constexpr View Made(std::string_view chars) {
        View view;
        view.chars_ = chars;
        return view;
    }

    std::string_view chars_;
};

/// The members of `Self`, a run of chars of its own, of the kind that `View` sees.
template <typename Self, typename View>
class CharRun {
public:
    using size_type = std::size_t;
    using iterator = std::string::iterator;
    using const_iterator = std::string::const_iterator;

    size_type size() const { return chars_.size(); }
    bool empty() const { return chars_.empty(); }
    const char* data() const { return chars_.data(); }
    char* data() { return chars_.data(); }
    iterator begin() { return chars_.begin(); }
    iterator end() { return chars_.end(); }
    const_iterator begin() const { return chars_.begin(); }
    const_iterator end() const { return chars_.end(); }
    char& operator[](size_type index) { return chars_[index]; }
    char operator[](size_type index) const { return chars_[index]; }
    char& front() { return chars_.front(); }
    char front() const { return chars_.front(); }
    char& back() { return chars_.back(); }
    char back() const { return chars_.back(); }

    Self& append(View run) {
        chars_.append(run.data(), run.size());
        return Me();
    }
    Self& append(size_type count, char c) {
        chars_.append(count, c);
        return Me();
    }
    Self& operator+=(View run) { return append(run); }
    Self& operator+=(char c) {
        chars_ += c;
        return Me();
    }
    void push_back(char c) { chars_.push_back(c); }
    Self& insert(size_type offset, View run) {
        chars_.insert(offset, run.data(), run.size());
        return Me();
    }
    Self& erase(size_type offset, size_type count = std::string::npos) {
        chars_.erase(offset, count);
        return Me();
    }
    void resize(size_type size, char c = '\0') { chars_.resize(size, c); }
    void reserve(size_type size) { chars_.reserve(size); }
    void clear() { chars_.clear(); }

    friend bool operator==(const Self& a, const Self& b) { return a.chars_ == b.chars_; }
    friend bool operator==(const Self& a, View b) { return View(a) == b; }

protected:
    CharRun() = default;
    explicit CharRun(std::string chars) : chars_(std::move(chars)) {}

    std::string chars_;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace v2k
