/*
 * Reads and writes sounds as WAV files with 16-bit samples, copying the header to and from a
 * struct as raw bytes. LoadSound looks in Audio's library first and calls ReadSound only for a
 * name that has no clip there yet. SaveSound writes the same layout under the same path scheme,
 * but leaves the library as it is.
 */
#include "platform/audio/sound.h"

#include <cstddef>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

// The fields must stay in this order and size: they fall on their natural boundaries, so there is
// no padding and the header is 44 bytes. WAV numbers are little-endian, and so must the machine
// be.
struct WavHeader {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t bytesThatFollow = 0;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t pcm = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerSample = 2;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;
};

std::string FileOf(std::string_view name) {
  return fmt::format("sounds/{}.wav", name);
}

Sound ReadSound(std::string_view name) {
  const std::filesystem::path path = AssetPath(FileOf(name));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FatalError("the asset {} is missing", path.string());
  WavHeader header;
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  // The samples must fill the rest of the file: one of 1044 bytes has to declare 1000. Files with
  // further chunks are turned down.
  if (!in || header.sampleRate == 0 || header.dataBytes != file_size(path) - sizeof header) {
    throw FatalError("the asset {} is damaged", FileOf(name));
  }
  Sound sound{.name = std::string(name), .sampleRate = static_cast<int>(header.sampleRate)};
  sound.samples.resize(header.dataBytes / sizeof(std::int16_t));
  in.read(reinterpret_cast<char*>(sound.samples.data()),
          sound.samples.size() * sizeof(std::int16_t));
  return sound;
}

}  // namespace

SoundClip LoadSound(std::string_view name) {
  // If reading throws, the entry stays empty and the next call tries again.
  SoundClip& clip = Audio::Get().library_[std::string(name)];
  if (!clip) clip = std::make_shared<Sound>(ReadSound(name));
  return clip;
}

void SaveSound(const Sound& sound) {
  WavHeader header;
  header.sampleRate = sound.sampleRate;
  header.bytesPerSecond = header.sampleRate * header.bytesPerSample;
  header.dataBytes = sound.samples.size() * header.bytesPerSample;
  // Counts what comes after this field, so 8 bytes less than the file: 1000 bytes of samples give
  // 1036.
  header.bytesThatFollow = sizeof header - offsetof(WavHeader, format) + header.dataBytes;

  std::string file(reinterpret_cast<const char*>(&header), sizeof header);
  file.append(reinterpret_cast<const char*>(sound.samples.data()), header.dataBytes);
  WriteAsset(FileOf(sound.name), file);
}

}  // namespace morvane
