// The form's own pictures reach the program as Qt resources compiled into this library; this file gives the
// library a body while the pictures are still being generated.
namespace velmora {

// Referenced by nothing: static libraries need at least one object file.
extern const int FormArtLibrary = 1;

} // namespace velmora
