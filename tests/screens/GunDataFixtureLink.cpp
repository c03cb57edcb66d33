// The data tests' gun tables and module launch, built into this test binary too.
#include "tests/data/GunDataFixture.cpp"
