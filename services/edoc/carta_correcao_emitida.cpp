#include "services/edoc/carta_correcao_emitida.h"

#include <vector>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/documento_impresso.h"

namespace korva::services {

namespace {

// The conditions of use every letter carries, as the authority's schema writes them.
const char* const kCondicaoUso =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The bytes of the first `n` characters of a UTF-8 text.
size_t BytesDe(const std::string& texto, size_t n) {
  size_t i = 0;
  for (size_t contados = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
    if (contados++ == n) break;
  }
  return i;
}

// The text cut at blanks into lines of at most `largura` characters (a longer word is cut).
std::vector<std::string> Quebra(const std::string& texto, size_t largura) {
  std::vector<std::string> linhas;
  std::string linha, palavra;
  auto fecha = [&] {
    if (!linha.empty()) linhas.push_back(linha);
    linha.clear();
  };
  auto poe = [&](const std::string& p) {
    if (p.empty()) return;
    if (!linha.empty() && Caracteres(linha) + 1 + Caracteres(p) > largura) fecha();
    linha += (linha.empty() ? "" : " ") + p;
  };
  for (char c : texto + " ") {
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      while (Caracteres(palavra) > largura) {
        fecha();
        linhas.push_back(palavra.substr(0, BytesDe(palavra, largura)));
        palavra.erase(0, BytesDe(palavra, largura));
      }
      poe(palavra);
      palavra.clear();
    } else {
      palavra += c;
    }
  }
  fecha();
  return linhas;
}

// "yyyy-mm-dd hh:nn:ss" as "dd/mm/yyyy hh:nn:ss".
std::string DataHoraBrasil(const std::string& dataHora) {
  if (dataHora.size() < 19) return dataHora;
  return dataHora.substr(8, 2) + "/" + dataHora.substr(5, 2) + "/" + dataHora.substr(0, 4) + " " + dataHora.substr(11, 8);
}

}  // namespace

std::string DetalheCartaCorrecao(const std::string& correcao) {
  pugi::xml_document documento;
  pugi::xml_node detalhe = documento.append_child("detEvento");
  detalhe.append_attribute("versao") = "1.00";
  detalhe.append_child("descEvento").text() = "Carta de Correcao";
  detalhe.append_child("xCorrecao").text() = correcao.c_str();
  detalhe.append_child("xCondUso").text() = kCondicaoUso;
  return TextoXml(documento);
}

std::string CartaCorrecaoPdf(const CartaCorrecaoRegistrada& carta, const std::string& chave,
                             const LoteDocumento* nota) {
  PaginaImpressa pagina;
  pagina.Linha(true, 16, "CC-e - Carta de Correção Eletrônica");
  if (nota != nullptr) {
    pagina.Linha(false, 11, "NF-e nº " + nota->Campo("NNF_B08") + "  Série " + nota->Campo("SERIE_B07"));
    pagina.Linha(false, 11, "Emitente: " + nota->Campo("XNOME_C03") + "  CNPJ " + nota->Campo("CNPJ_C02") +
                                nota->Campo("CPF_C02A"));
  }
  pagina.Espaco(4);
  pagina.CodigoBarras(chave);
  pagina.Linha(true, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  pagina.Linha(false, 11, "Sequência do evento: " + carta.sequencia + "  Protocolo: " + carta.evento.protocolo +
                              "  Registrado em " + DataHoraBrasil(carta.evento.datahora));
  pagina.Espaco(6);
  pagina.Linha(true, 11, "Correção");
  for (const std::string& linha : Quebra(carta.correcao, 90)) pagina.Linha(false, 10, linha);
  pagina.Espaco(6);
  pagina.Linha(true, 11, "Condições de uso");
  for (const std::string& linha : Quebra(kCondicaoUso, 100)) pagina.Linha(false, 8, linha);
  return pagina.Pdf("CC-e");
}

}  // namespace korva::services
