#include "services/edoc/inutilizacao_servico.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>

#include <pugixml.hpp>

#include "services/common/agora.h"
#include "services/common/arquivo_gravado.h"
#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_impresso.h"
#include "services/edoc/documento_xml.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/evento_nfe.h"
#include "services/edoc/servico_gravado.h"

namespace korva::services {

namespace {

namespace fs = std::filesystem;

const char* const kNamespace = "http://www.portalfiscal.inf.br/nfe";

bool Digitos(const std::string& texto, size_t maximo) {
  return !texto.empty() && texto.size() <= maximo && texto.find_first_not_of("0123456789") == std::string::npos;
}

// A field of the Id in `largura` digits; zeros when the value is no such number (the schema then
// names the field itself).
std::string ParteDoId(const std::string& valor, size_t largura) {
  if (!Digitos(valor, largura)) return std::string(largura, '0');
  return std::string(largura - valor.size(), '0') + valor;
}

RespostaInutilizacao Negada(const std::string& cstat, const std::string& xmotivo) {
  return RespostaInutilizacao{cstat, xmotivo, ""};
}

size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The elements of a group, in order, each with its text.
void Filhos(pugi::xml_node grupo, const std::vector<std::pair<const char*, std::string>>& elementos) {
  for (const auto& [nome, valor] : elementos) grupo.append_child(nome).text() = valor.c_str();
}

// A text of the layouts: characters from the blank to "ÿ", neither beginning nor ending with a
// blank.
bool TextoDoLeiaute(const std::string& texto) {
  if (texto.empty() || texto.front() == ' ' || texto.back() == ' ') return false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (c < 0x20 || c == 0x7F || c > 0xC3) return false;
    if (c >= 0xC2) ++i;
  }
  return true;
}

// The layouts' rules for a range that is not an NF-e's (no schema at hand): the CT-e's year,
// numbers, series and justification as the NF-e's; a service note's digits and a justification
// of 15.
std::string RecusaDoLeiauteCompacto(const PedidoInutilizacao& pedido) {
  static const std::regex numero("[1-9][0-9]{0,8}"), serie("0|[1-9][0-9]{0,2}"), ano("[0-9]{1,2}");
  if (pedido.kind == "nfse") {
    if (!Digitos(pedido.inicial, 9) || !Digitos(pedido.final, 9) || !Digitos(pedido.serie, 5) || !Digitos(pedido.ano, 2))
      return "Falha no schema XML do pedido de inutilização";
    if (Caracteres(pedido.justificativa) < 15) return "Justificativa de inutilização com menos de 15 caracteres";
    return "";
  }
  if (!std::regex_match(pedido.ano, ano))
    return "Falha no Schema XML do pedido de inutilização: o ano deve ter dois dígitos";
  if (!std::regex_match(pedido.inicial, numero) || !std::regex_match(pedido.final, numero))
    return "Falha no Schema XML do pedido de inutilização: o número deve ser de 1 a 999999999, sem zeros à esquerda";
  if (!std::regex_match(pedido.serie, serie))
    return "Falha no Schema XML do pedido de inutilização: a série deve ser de 0 a 999, sem zeros à esquerda";
  if (Caracteres(pedido.justificativa) < 15 || Caracteres(pedido.justificativa) > 255 ||
      !TextoDoLeiaute(pedido.justificativa))
    return "Falha no Schema XML do pedido de inutilização: a justificativa deve ter de 15 a 255 caracteres, sem brancos "
           "nas pontas";
  return "";
}

// The CT-e's voiding request as its layout gives it (inutCTe 3.00, the last CT-e layout of the
// voiding), each leaf with the number of the field that fills it; its Id names no year.
const ElementoModelo& ModeloInutCTe() {
  static const ElementoModelo modelo = LerModeloCompacto(
      "inutCTe\n"
      " @versao 1 3\\.00\n"
      " infInut\n"
      "  @Id 2 ID[0-9]{39}\n"
      "  tpAmb 3 [12]\n"
      "  xServ 4 INUTILIZAR\n"
      "  cUF 5 [0-9]{2}\n"
      "  ano 6 [0-9]{2}\n"
      "  CNPJ 7 [0-9]{14}\n"
      "  mod 8 57|67\n"
      "  serie 9 0|[1-9][0-9]{0,2}\n"
      "  nCTIni 10 [1-9][0-9]{0,8}\n"
      "  nCTFin 11 [1-9][0-9]{0,8}\n"
      "  xJust 12\n");
  return modelo;
}

const char* const kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

// The CT-e's voiding request built by its layout and signed; the refusal of the layout (215)
// when an element is missing or malformed.
DocumentoAssinado InutilizacaoCTeAssinada(const std::string& id, const std::vector<std::pair<const char*, std::string>>& faixa,
                                          const std::string& justificativa, const CertificadoServico& certificado) {
  static const Localizador local = LocalizadorPorCampo(ModeloInutCTe());
  BlocoTx2 campos;
  const auto campo = [&](const char* nome, const char* numero, const std::string& valor) {
    if (!valor.empty()) campos.campos.push_back(CampoTx2{nome, numero, valor});
  };
  campo("versao", "1", "3.00");
  campo("Id", "2", id);
  campo("tpAmb", "3", "2");
  campo("xServ", "4", "INUTILIZAR");
  const char* numeros[] = {"5", "6", "7", "8", "9", "10", "11"};
  for (size_t i = 0; i < faixa.size(); ++i) campo(faixa[i].first, numeros[i], faixa[i].second);
  campo("xJust", "12", justificativa);
  const std::unique_ptr<NoDocumento> arvore = MontaDocumento(ModeloInutCTe(), campos, local);
  if (const std::string falta = ElementoAusente(*arvore); !falta.empty())
    return FalhaDeEsquema("do pedido de inutilização", falta);
  pugi::xml_document xml;
  EscreveXml(*arvore, kNamespaceCTe, xml);
  return AssinaXml(TextoXml(xml), id, certificado, nullptr, "do pedido de inutilização");
}

// The model of a kind in the range's Id.
std::string ModeloDoTipo(const std::string& kind) {
  if (kind == "nfce") return "65";
  if (kind == "cte") return "57";
  if (kind == "nfse") return "00";
  return "55";
}

}  // namespace

void InutilizacoesServico::Carrega(const std::string& pasta) {
  pasta_ = pasta;
  if (pasta_.empty() || !fs::is_directory(pasta_)) return;
  std::vector<fs::path> registros;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta_))
    if (entrada.is_regular_file() && entrada.path().extension() == ".inutilizacao") registros.push_back(entrada.path());
  std::sort(registros.begin(), registros.end());
  for (const fs::path& registro : registros) {
    const std::map<std::string, std::string> valores = LerValores(LeArquivo(registro));
    const auto valor = [&](const char* nome) {
      auto encontrado = valores.find(nome);
      return encontrado == valores.end() ? std::string() : encontrado->second;
    };
    inutilizacoes_.push_back(Inutilizacao{valor("kind"), valor("cnpj"), valor("serie"), valor("inicial"), valor("final"),
                                          valor("justificativa"), valor("protocolo")});
  }
}

bool InutilizacoesServico::Inutilizado(const std::string& kind, const std::string& cnpj, const std::string& serie,
                                       long long numero) const {
  for (const Inutilizacao& feita : inutilizacoes_)
    if (feita.kind == kind && feita.cnpj == cnpj && feita.serie == serie && Digitos(feita.inicial, 9) &&
        Digitos(feita.final, 9) && numero >= std::stoll(feita.inicial) && numero <= std::stoll(feita.final))
      return true;
  return false;
}

RespostaInutilizacao InutilizacoesServico::Inutiliza(const PedidoInutilizacao& pedido, const Servico& servico) {
  const bool nacional = pedido.kind == "nfe" || pedido.kind == "nfce";
  const std::string ano = pedido.ano.size() == 1 ? "0" + pedido.ano : pedido.ano;
  std::string uf = servico.codigoUF ? servico.codigoUF(pedido.cnpj) : std::string();
  if (uf.empty()) uf = "35";
  const bool cte = pedido.kind == "cte";
  // The NF-e's Id names the year, the CT-e's does not.
  const std::string id = "ID" + uf + (cte ? std::string() : ParteDoId(ano, 2)) + ParteDoId(pedido.cnpj, 14) +
                         ModeloDoTipo(pedido.kind) + ParteDoId(pedido.serie, 3) + ParteDoId(pedido.inicial, 9) +
                         ParteDoId(pedido.final, 9);
  // The range as the request and its answer name it.
  const std::vector<std::pair<const char*, std::string>> faixa = {
      {"cUF", uf},
      {"ano", ano},
      {"CNPJ", pedido.cnpj},
      {"mod", cte ? "57" : pedido.kind == "nfce" ? "65" : "55"},
      {"serie", pedido.serie},
      {cte ? "nCTIni" : "nNFIni", pedido.inicial},
      {cte ? "nCTFin" : "nNFFin", pedido.final}};
  std::string assinado;
  if (nacional) {
    pugi::xml_document documento;
    pugi::xml_node inut = documento.append_child("inutNFe");
    inut.append_attribute("xmlns") = kNamespace;
    inut.append_attribute("versao") = "4.00";
    pugi::xml_node inf = inut.append_child("infInut");
    inf.append_attribute("Id") = id.c_str();
    Filhos(inf, {{"tpAmb", "2"}, {"xServ", "INUTILIZAR"}});
    Filhos(inf, faixa);
    Filhos(inf, {{"xJust", pedido.justificativa}});
    const DocumentoAssinado pedidoAssinado =
        AssinaXml(TextoXml(documento), id, servico.certificado(), nullptr, "do pedido de inutilização");
    std::string erro = pedidoAssinado.Recusado() ? pedidoAssinado.xmotivo : std::string();
    if (erro.empty())
      erro = EsquemaXml::De((fs::path(PastaEsquemasNFe()) / "inutNFe_v4.00.xsd").string()).Valida(pedidoAssinado.xml);
    if (!erro.empty()) return Negada("215", FalhaDeEsquema("do pedido de inutilização", erro).xmotivo);
    assinado = pedidoAssinado.xml;
  } else if (const std::string erro = RecusaDoLeiauteCompacto(pedido); !erro.empty()) {
    return Negada("215", "Rejeição: " + erro);
  } else if (cte) {
    const DocumentoAssinado pedidoAssinado =
        InutilizacaoCTeAssinada(id, faixa, pedido.justificativa, servico.certificado());
    if (pedidoAssinado.Recusado()) return Negada("215", pedidoAssinado.xmotivo);
    assinado = pedidoAssinado.xml;
  }

  const long long inicial = std::stoll(pedido.inicial), final = std::stoll(pedido.final);
  std::tm hoje{};
  const std::time_t agora = std::time(nullptr);
  localtime_r(&agora, &hoje);
  if (std::stoi(pedido.ano) > hoje.tm_year % 100)
    return Negada("453", "Rejeição: Ano de inutilização não pode ser superior ao Ano atual");
  if (final < inicial) return Negada("242", "Rejeição: Número final menor que o número inicial");
  if (servico.numeroUtilizado && servico.numeroUtilizado(pedido.kind, pedido.cnpj, pedido.serie, inicial, final))
    return Negada("241", "Rejeição: Um número da faixa já foi utilizado");
  for (long long numero : {inicial, final})
    if (Inutilizado(pedido.kind, pedido.cnpj, pedido.serie, numero))
      return Negada("256", "Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ");
  for (const Inutilizacao& feita : inutilizacoes_)
    if (feita.kind == pedido.kind && feita.cnpj == pedido.cnpj && feita.serie == pedido.serie &&
        Digitos(feita.inicial, 9) && inicial <= std::stoll(feita.inicial) && final >= std::stoll(feita.inicial))
      return Negada("256", "Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ");

  RespostaInutilizacao concedida{"102", "Inutilização de número homologado", servico.protocolo(uf)};
  if (nacional) {
    pugi::xml_document retorno;
    pugi::xml_node ret = retorno.append_child("retInutNFe");
    ret.append_attribute("versao") = "4.00";
    pugi::xml_node inf = ret.append_child("infInut");
    Filhos(inf, {{"tpAmb", "2"}, {"verAplic", "KORVA-EDOC-1.0"}, {"cStat", concedida.cstat}, {"xMotivo", concedida.xmotivo}});
    Filhos(inf, faixa);
    Filhos(inf, {{"dhRecbto", DataHoraBrasilia(agora)}, {"nProt", concedida.protocolo}});
    // The layout names the pair's root "ProcInutNFe".
    const std::string proc = std::string("<ProcInutNFe xmlns=\"") + kNamespace + "\" versao=\"4.00\">" + assinado +
                             TextoXml(retorno) + "</ProcInutNFe>";
    if (const std::string erro =
            EsquemaXml::De((fs::path(PastaEsquemasNFe()) / "procInutNFe_v4.00.xsd").string()).Valida(proc);
        !erro.empty())
      throw std::runtime_error("A inutilização concedida não é a do leiaute: " + erro);
    if (!pasta_.empty()) GravaNaPasta(pasta_, id + "-procInutNFe.xml", proc);
  } else if (cte) {
    pugi::xml_document retorno;
    pugi::xml_node ret = retorno.append_child("retInutCTe");
    ret.append_attribute("versao") = "3.00";
    pugi::xml_node inf = ret.append_child("infInut");
    Filhos(inf, {{"tpAmb", "2"}, {"verAplic", "KORVA-EDOC-1.0"}, {"cStat", concedida.cstat}, {"xMotivo", concedida.xmotivo}});
    Filhos(inf, faixa);
    Filhos(inf, {{"dhRecbto", DataHoraBrasilia(agora)}, {"nProt", concedida.protocolo}});
    const std::string proc = std::string("<procInutCTe xmlns=\"") + kNamespaceCTe + "\" versao=\"3.00\">" + assinado +
                             TextoXml(retorno) + "</procInutCTe>";
    if (!pasta_.empty()) GravaNaPasta(pasta_, id + "-procInutCTe.xml", proc);
  }
  const Inutilizacao feita{pedido.kind, pedido.cnpj, pedido.serie, pedido.inicial, pedido.final, pedido.justificativa,
                           concedida.protocolo};
  inutilizacoes_.push_back(feita);
  if (!pasta_.empty())
    GravaNaPasta(pasta_, pedido.kind + "-" + id + ".inutilizacao",
                 TextoValores({{"kind", feita.kind},
                               {"cnpj", feita.cnpj},
                               {"serie", feita.serie},
                               {"inicial", feita.inicial},
                               {"final", feita.final},
                               {"justificativa", feita.justificativa},
                               {"protocolo", feita.protocolo},
                               {"registro", Agora()}}));
  return concedida;
}

}  // namespace korva::services
