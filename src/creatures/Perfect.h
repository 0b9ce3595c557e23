#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// The praise shown after a big pop: each time it is enabled it shows one of its pictures
// (`images`, on its Image) or, without pictures, one of its words (`words`, on its Text), pops
// in, and hides itself two seconds later.
class Perfect : public engine::Component {
public:
    std::vector<std::string> images;
    std::vector<std::string> words;

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("images", &Perfect::images).Field("words", &Perfect::words);
    }
};
