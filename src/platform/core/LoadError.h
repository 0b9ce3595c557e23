#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A data file that cannot be used: the message names the file, the object path and what is wrong.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
