#include "platform/print/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "platform/base/exceptions.h"

namespace korva::print {

namespace {

uint32_t Le(const std::string& texto, size_t posicao, int bytes) {
  if (posicao + static_cast<size_t>(bytes) > texto.size()) throw Exception("Pacote ZIP inválido: fim inesperado.");
  uint32_t valor = 0;
  for (int i = bytes - 1; i >= 0; --i) valor = (valor << 8) | static_cast<unsigned char>(texto[posicao + i]);
  return valor;
}

void Escreve(std::string& saida, uint32_t valor, int bytes) {
  for (int i = 0; i < bytes; ++i) saida += static_cast<char>((valor >> (8 * i)) & 0xFF);
}

// The part's bytes, which must inflate to exactly the size its entry declares. The output grows
// with what the data gives, so a damaged size never makes room for more than the data holds.
std::string Inflate(const std::string& comprimido, size_t tamanho) {
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw Exception("Pacote ZIP inválido: descompressão indisponível.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(comprimido.data()));
  z.avail_in = static_cast<uInt>(comprimido.size());
  std::string saida;
  int resultado = Z_OK;
  while (resultado == Z_OK && saida.size() < tamanho) {
    const size_t escrito = saida.size();
    saida.resize(escrito + std::min<size_t>(tamanho - escrito, 1 << 16));
    z.next_out = reinterpret_cast<Bytef*>(saida.data() + escrito);
    z.avail_out = static_cast<uInt>(saida.size() - escrito);
    resultado = inflate(&z, Z_NO_FLUSH);
    saida.resize(escrito + (saida.size() - escrito - z.avail_out));
    if (resultado == Z_BUF_ERROR && z.avail_out == 0) resultado = Z_OK;  // the chunk was full
  }
  // A part whose data goes on past its declared size is damaged as well.
  if (resultado == Z_OK && saida.size() == tamanho) {
    char resto;
    z.next_out = reinterpret_cast<Bytef*>(&resto);
    z.avail_out = 1;
    resultado = inflate(&z, Z_FINISH);
    if (z.avail_out == 0) resultado = Z_DATA_ERROR;
  }
  inflateEnd(&z);
  if (resultado != Z_STREAM_END || saida.size() != tamanho) throw Exception("Pacote ZIP inválido: parte danificada.");
  return saida;
}

std::string Deflate(const std::string& dados) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Exception("Compressão indisponível.");
  std::string saida(deflateBound(&z, static_cast<uLong>(dados.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = reinterpret_cast<Bytef*>(saida.data());
  z.avail_out = static_cast<uInt>(saida.size());
  deflate(&z, Z_FINISH);
  saida.resize(z.total_out);
  deflateEnd(&z);
  return saida;
}

uint32_t Crc(const std::string& dados) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(dados.data()), static_cast<uInt>(dados.size())));
}

}  // namespace

bool LooksLikeZip(const std::string& package) { return package.size() >= 4 && package.compare(0, 4, "PK\x03\x04") == 0; }

std::vector<ZipPart> ReadZip(const std::string& package) {
  // The end of central directory record: the last "PK\5\6" within the comment's reach.
  const size_t inicioBusca = package.size() > 65557 ? package.size() - 65557 : 0;
  size_t fim = package.rfind(std::string("PK\x05\x06", 4));
  if (!LooksLikeZip(package) || fim == std::string::npos || fim < inicioBusca)
    throw Exception("O arquivo não é um pacote ZIP.");
  const uint32_t quantidade = Le(package, fim + 10, 2);
  size_t posicao = Le(package, fim + 16, 4);
  std::vector<ZipPart> partes;
  // Each part keeps bytes of its own: entries whose data overlap hold the same bytes over and
  // over (a package made to inflate far beyond its size). Start and end of each part's data.
  std::map<size_t, size_t> dadosDasPartes;
  for (uint32_t i = 0; i < quantidade; ++i) {
    if (Le(package, posicao, 4) != 0x02014b50) throw Exception("Pacote ZIP inválido: diretório danificado.");
    const uint32_t metodo = Le(package, posicao + 10, 2);
    const uint32_t crc = Le(package, posicao + 16, 4);
    const uint32_t comprimido = Le(package, posicao + 20, 4);
    const uint32_t tamanho = Le(package, posicao + 24, 4);
    const uint32_t nome = Le(package, posicao + 28, 2);
    const uint32_t extra = Le(package, posicao + 30, 2);
    const uint32_t comentario = Le(package, posicao + 32, 2);
    const uint32_t local = Le(package, posicao + 42, 4);
    if (posicao + 46 + nome > package.size()) throw Exception("Pacote ZIP inválido: fim inesperado.");
    ZipPart parte;
    parte.name = package.substr(posicao + 46, nome);
    if (Le(package, local, 4) != 0x04034b50) throw Exception("Pacote ZIP inválido: parte danificada.");
    const size_t dados = local + 30 + Le(package, local + 26, 2) + Le(package, local + 28, 2);
    if (dados + comprimido > package.size()) throw Exception("Pacote ZIP inválido: fim inesperado.");
    if (comprimido > 0) {
      const auto seguinte = dadosDasPartes.upper_bound(dados);
      if ((seguinte != dadosDasPartes.end() && seguinte->first < dados + comprimido) ||
          (seguinte != dadosDasPartes.begin() && std::prev(seguinte)->second > dados))
        throw Exception("Pacote ZIP inválido: partes sobrepostas.");
      dadosDasPartes.emplace(dados, dados + comprimido);
    }
    const std::string bruto = package.substr(dados, comprimido);
    if (metodo == 0) {
      parte.data = bruto;
      parte.stored = true;
    } else if (metodo == 8) {
      parte.data = Inflate(bruto, tamanho);
    } else {
      throw Exception("Pacote ZIP com compressão não suportada na parte " + parte.name + ".");
    }
    if (Crc(parte.data) != crc) throw Exception("Pacote ZIP inválido: parte danificada.");
    partes.push_back(std::move(parte));
    posicao += 46 + nome + extra + comentario;
  }
  return partes;
}

std::string WriteZip(const std::vector<ZipPart>& parts) {
  std::string pacote;
  std::string diretorio;
  for (const ZipPart& parte : parts) {
    const std::string dados = parte.stored ? parte.data : Deflate(parte.data);
    const uint32_t crc = Crc(parte.data);
    const uint32_t local = static_cast<uint32_t>(pacote.size());
    const uint32_t metodo = parte.stored ? 0 : 8;
    Escreve(pacote, 0x04034b50, 4);
    Escreve(pacote, 20, 2);
    Escreve(pacote, 0, 2);
    Escreve(pacote, metodo, 2);
    Escreve(pacote, 0, 4);  // time and date
    Escreve(pacote, crc, 4);
    Escreve(pacote, static_cast<uint32_t>(dados.size()), 4);
    Escreve(pacote, static_cast<uint32_t>(parte.data.size()), 4);
    Escreve(pacote, static_cast<uint32_t>(parte.name.size()), 2);
    Escreve(pacote, 0, 2);
    pacote += parte.name + dados;
    Escreve(diretorio, 0x02014b50, 4);
    Escreve(diretorio, 20, 2);
    Escreve(diretorio, 20, 2);
    Escreve(diretorio, 0, 2);
    Escreve(diretorio, metodo, 2);
    Escreve(diretorio, 0, 4);
    Escreve(diretorio, crc, 4);
    Escreve(diretorio, static_cast<uint32_t>(dados.size()), 4);
    Escreve(diretorio, static_cast<uint32_t>(parte.data.size()), 4);
    Escreve(diretorio, static_cast<uint32_t>(parte.name.size()), 2);
    Escreve(diretorio, 0, 2);
    Escreve(diretorio, 0, 2);
    Escreve(diretorio, 0, 2);
    Escreve(diretorio, 0, 2);
    Escreve(diretorio, 0, 4);
    Escreve(diretorio, local, 4);
    diretorio += parte.name;
  }
  const uint32_t inicioDiretorio = static_cast<uint32_t>(pacote.size());
  pacote += diretorio;
  Escreve(pacote, 0x06054b50, 4);
  Escreve(pacote, 0, 2);
  Escreve(pacote, 0, 2);
  Escreve(pacote, static_cast<uint32_t>(parts.size()), 2);
  Escreve(pacote, static_cast<uint32_t>(parts.size()), 2);
  Escreve(pacote, static_cast<uint32_t>(diretorio.size()), 4);
  Escreve(pacote, inicioDiretorio, 4);
  Escreve(pacote, 0, 2);
  return pacote;
}

}  // namespace korva::print
