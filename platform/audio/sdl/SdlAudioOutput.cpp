/*
 * Plays voices on SDL_mixer channels, converting clips to the device's format on first use. Open
 * sets up SDL audio and the mixer, then builds the object with the format the device really has.
 * Start gets a chunk from ChunkFor, which caches by clip address, and takes a free channel. Two
 * tables, channelVoice_ and voiceChannel_, tie voices to channels and must change together; Stop,
 * SetGain and IsPlaying go through them by way of ChannelOf.
 */
#include "platform/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>

#include "platform/engine/Logger.h"

namespace puntos {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Logger& log, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log.Warning(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, deviceChannels = 0;
  Uint16 format = 0;
  // The device may open with another rate or channel count than asked for, and ChunkFor must
  // convert to the real values because Mix_QuickLoad_RAW converts nothing.
  Mix_QuerySpec(&rate, &format, &deviceChannels);
  const int allocated = Mix_AllocateChannels(channels);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(log, allocated, rate, format, deviceChannels));
}

SdlAudioOutput::SdlAudioOutput(Logger& log, int channels, int rate, unsigned short format, int deviceChannels)
    : log_(log), rate_(rate), format_(format), deviceChannels_(deviceChannels), channelVoice_(channels, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
  Mix_HaltChannel(-1);
  // Chunks go before Mix_CloseAudio, and the converted bytes they borrow live on until the members
  // are destroyed after this body.
  for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    if (!it->second.clip.expired()) return it->second.chunk;
    // A new clip at the address of one that is gone: convert afresh.
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), format_,
                        static_cast<Uint8>(deviceChannels_), rate_) < 0) {
    log_.Warning("Cannot convert the sound " + clip->name() + ": " + SDL_GetError());
    return nullptr;
  }
  const std::size_t inBytes = clip->samples().size() * sizeof(float);
  Converted converted;
  converted.clip = clip;
  // SDL converts in place, so the buffer needs room for the largest intermediate step, up to
  // len_mult times the input.
  converted.bytes.resize(inBytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(converted.bytes.data(), clip->samples().data(), inBytes);
  cvt.buf = converted.bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (SDL_ConvertAudio(&cvt) != 0) {
    log_.Warning("Cannot convert the sound " + clip->name() + ": " + SDL_GetError());
    return nullptr;
  }
  // Shrinking keeps the buffer where it is and leaves only the len_cvt bytes of finished sound for
  // the chunk.
  converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  // The chunk borrows the bytes; the vector's buffer does not move when the
  // entry is moved into the map.
  converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
  if (!converted.chunk) {
    log_.Warning("Cannot load the sound " + clip->name() + ": " + Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* chunk = converted.chunk;
  chunks_.emplace(clip.get(), std::move(converted));
  return chunk;
}

void SdlAudioOutput::Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) {
  if (!clip || clip->empty()) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
    if (!warnedFull_) log_.Warning("Too many sounds at once; some are dropped");
    warnedFull_ = true;
    return;
  }
  // A channel keeps the volume of the sound before, so it is set on each start. A gain of 0.5
  // gives 64 of 128.
  Mix_Volume(channel, DeviceVolume(gain, MIX_MAX_VOLUME));
  // The channel's earlier voice ended by itself; without the erase its entry would stay in
  // voiceChannel_ for good.
  if (VoiceId previous = channelVoice_[channel]) voiceChannel_.erase(previous);
  channelVoice_[channel] = voice;
  voiceChannel_[voice] = channel;
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelVoice_[it->second] != voice) return -1;
  return it->second;
}

void SdlAudioOutput::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[channel] = 0;
  voiceChannel_.erase(voice);
}

void SdlAudioOutput::SetGain(VoiceId voice, float gain) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, DeviceVolume(gain, MIX_MAX_VOLUME));
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace puntos
