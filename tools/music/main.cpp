// decode-music CLIP FLAC: see Decode.h.

#include "music/Decode.h"
#include "runtime/core/Error.h"

#include <iostream>

// Re-encodes one clip as FLAC and reports through the exit status: 2 for a wrong argument count, 1
// for a vel::Error.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: decode-music CLIP FLAC\n";
        return 2;
    }
    try {
        vel::music::decodeToFlac(argv[1], argv[2]);
    } catch (const vel::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
