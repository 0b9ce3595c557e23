#pragma once
#include <string>

namespace engine {

// A test on an Animator parameter (bools read as 0 and 1; parameters never set read as 0).
struct AnimatorCondition {
    enum class Op { True, False, Equals, NotEqual, Greater, Less };

    std::string parameter{};
    Op op = Op::True;
    int value = 0;

    bool Holds(int current) const {
        switch (op) {
            case Op::True:
                return current != 0;
            case Op::False:
                return current == 0;
            case Op::Equals:
                return current == value;
            case Op::NotEqual:
                return current != value;
            case Op::Greater:
                return current > value;
            case Op::Less:
                return current < value;
        }
        return false;
    }
    bool operator==(const AnimatorCondition&) const = default;
};

}  // namespace engine
