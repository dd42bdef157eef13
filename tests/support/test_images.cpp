// The test images are Qt resources registered by the object linked beside this library
// (tests/support/CMakeLists.txt); this unit only gives the library a source.
namespace testsupport {}
