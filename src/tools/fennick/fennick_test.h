#pragma once
// A stand-by hook for trying the generator by hand: it generates nothing, and nothing calls it.

namespace Fennick {

class FennickTest {
public:
    void GenerateCode() {}
};

}  // namespace Fennick
