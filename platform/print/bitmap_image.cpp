#include "platform/print/bitmap_image.h"

#include <cstdint>

#include "platform/base/exceptions.h"

namespace korva::print {
namespace {

// Wider or taller than this is no picture of a report.
constexpr int64_t kMaximoPixels = 64LL * 1024 * 1024;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : b_(bytes) {}
  uint32_t U32(size_t at) const {
    Need(at, 4);
    return static_cast<uint32_t>(Byte(at)) | static_cast<uint32_t>(Byte(at + 1)) << 8 |
           static_cast<uint32_t>(Byte(at + 2)) << 16 | static_cast<uint32_t>(Byte(at + 3)) << 24;
  }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  uint16_t U16(size_t at) const {
    Need(at, 2);
    return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8);
  }
  uint8_t Byte(size_t at) const { return static_cast<uint8_t>(b_[at]); }
  void Need(size_t at, size_t count) const {
    if (at > b_.size() || count > b_.size() - at) throw Exception("Imagem BMP incompleta");
  }

 private:
  std::string_view b_;
};

}  // namespace

RgbImage DecodeBitmap(std::string_view bytes) {
  const Reader r(bytes);
  if (!IsBitmap(bytes)) throw Exception("Imagem BMP inválida");
  const uint32_t dados = r.U32(10);
  const uint32_t cabecalho = r.U32(14);
  int64_t largura = 0, altura = 0;
  uint16_t bits = 0;
  uint32_t compressao = 0, cores = 0;
  size_t entradaPaleta = 4;
  if (cabecalho == 12) {  // the OS/2 core header
    largura = r.U16(18);
    altura = static_cast<int16_t>(r.U16(20));
    bits = r.U16(24);
    entradaPaleta = 3;
  } else if (cabecalho >= 40) {
    largura = r.I32(18);
    altura = r.I32(22);
    bits = r.U16(28);
    compressao = r.U32(30);
    cores = r.U32(46);
  } else {
    throw Exception("Imagem BMP de cabeçalho desconhecido");
  }
  const bool deCima = altura < 0;
  if (deCima) altura = -altura;
  if (largura <= 0 || altura <= 0 || largura * altura > kMaximoPixels) throw Exception("Imagem BMP de tamanho inválido");
  const bool campos = compressao == 3 && bits == 32;
  if (!(compressao == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32)) && !campos)
    throw Exception("Imagem BMP de formato não suportado (" + std::to_string(bits) + " bits, compressão " +
                    std::to_string(compressao) + ")");
  if (bits <= 8 && (cores == 0 || cores > (1u << bits))) cores = 1u << bits;
  const size_t paleta = 14 + cabecalho + (campos && cabecalho == 40 ? 12 : 0);
  if (bits <= 8) r.Need(paleta, cores * entradaPaleta);
  const size_t linha = static_cast<size_t>((bits * largura + 31) / 32 * 4);
  r.Need(dados, linha * static_cast<size_t>(altura));

  RgbImage image;
  image.width = static_cast<int>(largura);
  image.height = static_cast<int>(altura);
  image.samples.reserve(static_cast<size_t>(largura * altura * 3));
  for (int64_t y = 0; y < altura; ++y) {
    const size_t inicio = dados + linha * static_cast<size_t>(deCima ? y : altura - 1 - y);
    for (int64_t x = 0; x < largura; ++x) {
      uint8_t vermelho = 0, verde = 0, azul = 0;
      if (bits <= 8) {
        const size_t bit = static_cast<size_t>(x) * bits;
        const uint8_t byte = r.Byte(inicio + bit / 8);
        const uint32_t indice = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (indice >= cores) throw Exception("Imagem BMP com cor fora da paleta");
        const size_t cor = paleta + indice * entradaPaleta;
        azul = r.Byte(cor);
        verde = r.Byte(cor + 1);
        vermelho = r.Byte(cor + 2);
      } else {
        const size_t pixel = inicio + static_cast<size_t>(x) * (bits / 8);
        azul = r.Byte(pixel);
        verde = r.Byte(pixel + 1);
        vermelho = r.Byte(pixel + 2);
      }
      image.samples += static_cast<char>(vermelho);
      image.samples += static_cast<char>(verde);
      image.samples += static_cast<char>(azul);
    }
  }
  return image;
}

}  // namespace korva::print
