#pragma once

#include <string>
#include <utility>

namespace vel {

/// A frame of a timeline, by its number from 1 or by its label; or none.
class Frame {
public:
    Frame() = default;
    Frame(int number) : number_(number) {}
    Frame(std::string label) : label_(std::move(label)) {}
    Frame(const char* label) : label_(label) {}
    /// Lets a game name its frames with a plain enum.
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    Frame(Enum number) : number_(number)
    {}

    explicit operator bool() const { return number_ != 0 || !label_.empty(); }
    bool operator==(const Frame&) const = default;

    /// 0 for a label.
    int number() const { return number_; }
    const std::string& label() const { return label_; }
    std::string text() const { return label_.empty() ? std::to_string(number_) : label_; }

private:
    int number_ = 0;
    std::string label_;
};

} // namespace vel
