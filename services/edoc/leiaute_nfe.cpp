#include "services/edoc/leiaute_nfe.h"

#include <strings.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>
#include <vector>

namespace korva::services {

namespace {

// A layout id: its letters, number and the letter after the number ("YA04a": "YA", 4, "a").
struct IdLeiaute {
  std::string letras;
  int numero = -1;
  std::string sufixo;

  static IdLeiaute De(const std::string& texto) {
    IdLeiaute id;
    size_t i = 0;
    while (i < texto.size() && std::isalpha(static_cast<unsigned char>(texto[i])))
      id.letras += static_cast<char>(std::toupper(static_cast<unsigned char>(texto[i++])));
    const size_t digitos = i;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i;
    if (i == digitos || id.letras.empty()) return {};
    id.numero = std::stoi(texto.substr(digitos, i - digitos));
    for (; i < texto.size(); ++i) id.sufixo += static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i])));
    return id;
  }
  auto Ordem() const { return std::tie(numero, sufixo); }
};

// Which group each range of layout ids fills, relative to infNFe; the first range that holds an
// id wins, so the narrower ranges come before the wider ones of the same letters. "{ICMS}" and
// the like stand for the tax's group that the item's CST or CSOSN chooses.
struct FaixaLeiaute {
  const char* primeiro;
  const char* ultimo;
  const char* grupo;
};
const FaixaLeiaute kFaixas[] = {
    {"A02", "A03", ""},  // versao and Id of infNFe
    {"B01", "B99", "ide"},
    {"BA03", "BA09", "ide/NFref/refNF"},
    {"BA10", "BA18", "ide/NFref/refNFP"},
    {"BA20", "BA23", "ide/NFref/refECF"},
    {"BA01", "BA99", "ide/NFref"},
    {"C05", "C16", "emit/enderEmit"},
    {"C01", "C99", "emit"},
    {"D01", "D99", "avulsa"},
    {"E05", "E16", "dest/enderDest"},
    {"E01", "E99", "dest"},
    {"F01", "F99", "retirada"},
    {"G01", "G99", "entrega"},
    {"GA01", "GA99", "autXML"},
    {"H01", "H02", "det"},
    {"I18", "I24", "det/prod/DI"},
    {"I25", "I29z", "det/prod/DI/adi"},
    {"I50", "I51", "det/prod/detExport"},
    {"I52", "I55", "det/prod/detExport/exportInd"},
    {"I80", "I85", "det/prod/rastro"},
    {"I01", "I99", "det/prod"},
    {"J01", "J99", "det/prod/veicProd"},
    {"K01", "K99", "det/prod/med"},
    {"L01", "L99", "det/prod/arma"},
    {"LA18", "LA21", "det/prod/comb/origComb"},
    {"LA01", "LA99", "det/prod/comb"},
    {"LB01", "LB99", "det/prod"},
    {"M01", "M02", "det/imposto"},
    {"N01", "N99", "det/imposto/ICMS/{ICMS}"},
    {"O07", "O99", "det/imposto/IPI/{IPI}"},
    {"O01", "O06", "det/imposto/IPI"},
    {"P01", "P99", "det/imposto/II"},
    {"Q01", "Q99", "det/imposto/PIS/{PIS}"},
    {"R01", "R99", "det/imposto/PISST"},
    {"S01", "S99", "det/imposto/COFINS/{COFINS}"},
    {"T01", "T99", "det/imposto/COFINSST"},
    {"U01", "U99", "det/imposto/ISSQN"},
    {"UA03", "UA04", "det/impostoDevol/IPI"},
    {"UA01", "UA99", "det/impostoDevol"},
    {"V01", "V01", "det"},
    {"W02", "W16z", "total/ICMSTot"},
    {"W17", "W22", "total/ISSQNtot"},
    {"W23", "W30", "total/retTrib"},
    {"X03", "X10", "transp/transporta"},
    {"X11", "X17", "transp/retTransp"},
    {"X18", "X21", "transp/veicTransp"},
    {"X22", "X25", "transp/reboque"},
    {"X33", "X34", "transp/vol/lacres"},
    {"X26", "X32", "transp/vol"},
    {"X01", "X99", "transp"},
    {"Y02", "Y06", "cobr/fat"},
    {"Y07", "Y10", "cobr/dup"},
    {"Y01", "Y99", "cobr"},
    {"YA04", "YA08", "pag/detPag/card"},
    {"YA01a", "YA03z", "pag/detPag"},
    {"YA01", "YA99", "pag"},
    {"YB01", "YB99", "infIntermed"},
    {"Z04", "Z06", "infAdic/obsCont"},
    {"Z07", "Z09", "infAdic/obsFisco"},
    {"Z10", "Z13", "infAdic/procRef"},
    {"Z01", "Z99", "infAdic"},
    {"ZA01", "ZA99", "exporta"},
    {"ZB01", "ZB99", "compra"},
    {"ZC01", "ZC99", "cana"},
    {"ZD01", "ZD99", "infRespTec"},
};

// The group of a tax that its situation code chooses. A code may choose another group when the
// item carries that group's own field (the shared ICMS of CST 10 and 90 carries pBCOp, the ICMS
// retained for another state of CST 41 and 60 carries vBCSTDest).
struct GrupoDoCodigo {
  const char* imposto;
  const char* campo;  // "CST", "CSOSN"
  const char* codigos;
  const char* grupo;
  const char* marca = nullptr;
};
const GrupoDoCodigo kGruposDosCodigos[] = {
    {"ICMS", "CST", "10 90", "ICMSPart", "pBCOp"},
    {"ICMS", "CST", "41 60", "ICMSST", "vBCSTDest"},
    {"ICMS", "CST", "00", "ICMS00"},
    {"ICMS", "CST", "02", "ICMS02"},
    {"ICMS", "CST", "10", "ICMS10"},
    {"ICMS", "CST", "15", "ICMS15"},
    {"ICMS", "CST", "20", "ICMS20"},
    {"ICMS", "CST", "30", "ICMS30"},
    {"ICMS", "CST", "40 41 50", "ICMS40"},
    {"ICMS", "CST", "51", "ICMS51"},
    {"ICMS", "CST", "53", "ICMS53"},
    {"ICMS", "CST", "60", "ICMS60"},
    {"ICMS", "CST", "61", "ICMS61"},
    {"ICMS", "CST", "70", "ICMS70"},
    {"ICMS", "CST", "90", "ICMS90"},
    {"ICMS", "CSOSN", "101", "ICMSSN101"},
    {"ICMS", "CSOSN", "102 103 300 400", "ICMSSN102"},
    {"ICMS", "CSOSN", "201", "ICMSSN201"},
    {"ICMS", "CSOSN", "202 203", "ICMSSN202"},
    {"ICMS", "CSOSN", "500", "ICMSSN500"},
    {"ICMS", "CSOSN", "900", "ICMSSN900"},
    {"IPI", "CST", "00 49 50 99", "IPITrib"},
    {"IPI", "CST", "01 02 03 04 05 51 52 53 54 55", "IPINT"},
    {"PIS", "CST", "01 02", "PISAliq"},
    {"PIS", "CST", "03", "PISQtde"},
    {"PIS", "CST", "04 05 06 07 08 09", "PISNT"},
    {"PIS", "CST", "49 50 51 52 53 54 55 56 60 61 62 63 64 65 66 67 70 71 72 73 74 75 98 99", "PISOutr"},
    {"COFINS", "CST", "01 02", "COFINSAliq"},
    {"COFINS", "CST", "03", "COFINSQtde"},
    {"COFINS", "CST", "04 05 06 07 08 09", "COFINSNT"},
    {"COFINS", "CST", "49 50 51 52 53 54 55 56 60 61 62 63 64 65 66 67 70 71 72 73 74 75 98 99", "COFINSOutr"},
};

bool NaLista(const char* lista, const std::string& codigo) {
  std::istringstream palavras(lista);
  std::string palavra;
  while (palavras >> palavra)
    if (palavra == codigo) return true;
  return false;
}

// The group a tax's code chooses for the item of the block; "" when its code chooses none.
std::string GrupoDoImposto(const std::string& imposto, const std::string& letrasId, const BlocoTx2& bloco) {
  for (const GrupoDoCodigo& grupo : kGruposDosCodigos) {
    if (imposto != grupo.imposto) continue;
    const std::string* codigo = bloco.Valor(grupo.campo, letrasId);
    if (codigo == nullptr || !NaLista(grupo.codigos, *codigo)) continue;
    if (grupo.marca != nullptr && bloco.Valor(grupo.marca, letrasId) == nullptr) continue;
    return grupo.grupo;
  }
  return "";
}

std::vector<std::string> Partes(const std::string& caminho) {
  std::vector<std::string> partes;
  std::istringstream entrada(caminho);
  std::string parte;
  while (std::getline(entrada, parte, '/'))
    if (!parte.empty()) partes.push_back(parte);
  return partes;
}

bool SameNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

const LeiauteNFe& LeiauteNFe::Da(const std::string& pastaEsquemas) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<LeiauteNFe>> lidos;
  std::lock_guard lock(mutex);
  std::unique_ptr<LeiauteNFe>& leiaute = lidos[pastaEsquemas];
  if (!leiaute) leiaute.reset(new LeiauteNFe(pastaEsquemas));
  return *leiaute;
}

LeiauteNFe::LeiauteNFe(const std::string& pastaEsquemas)
    : raiz_(LerEsquemaXsd(std::filesystem::path(pastaEsquemas) / "nfe_v4.00.xsd", "NFe")) {
  infNFe_ = raiz_.Filho("infNFe");
  if (infNFe_ == nullptr) throw std::runtime_error("o esquema da NF-e não tem o grupo infNFe");
  // Every group of the table must be one of the schema's: a layout id never lands nowhere.
  for (const FaixaLeiaute& faixa : kFaixas) {
    const ElementoModelo* grupo = infNFe_;
    for (const std::string& parte : Partes(faixa.grupo)) {
      if (parte.front() == '{') break;
      grupo = grupo->Filho(parte);
      if (grupo == nullptr || !grupo->Complexo())
        throw std::runtime_error(std::string("o esquema da NF-e não tem o grupo ") + faixa.grupo);
    }
  }
}

LugarCampo LeiauteNFe::Localiza(const CampoTx2& campo, const BlocoTx2& bloco) const {
  const IdLeiaute id = IdLeiaute::De(campo.id);
  if (id.numero < 0) return {};
  const char* caminho = nullptr;
  for (const FaixaLeiaute& faixa : kFaixas) {
    const IdLeiaute primeiro = IdLeiaute::De(faixa.primeiro), ultimo = IdLeiaute::De(faixa.ultimo);
    if (id.letras == primeiro.letras && id.Ordem() >= primeiro.Ordem() && id.Ordem() <= ultimo.Ordem()) {
      caminho = faixa.grupo;
      break;
    }
  }
  if (caminho == nullptr) return {};
  LugarCampo lugar;
  const ElementoModelo* grupo = infNFe_;
  lugar.grupos.push_back(grupo);
  for (const std::string& parte : Partes(caminho)) {
    const std::string nome = parte.front() == '{' ? GrupoDoImposto(parte.substr(1, parte.size() - 2), id.letras, bloco) : parte;
    grupo = nome.empty() ? nullptr : grupo->Filho(nome);
    if (grupo == nullptr) return {};
    lugar.grupos.push_back(grupo);
  }
  if (const ElementoModelo* atributo = grupo->Filho(campo.nome, true)) {
    lugar.folha = atributo;
    lugar.atributo = true;
  } else if (const ElementoModelo* folha = grupo->Filho(campo.nome); folha && !folha->Complexo()) {
    lugar.folha = folha;
  } else {
    return {};
  }
  return lugar;
}

std::unique_ptr<NoDocumento> LeiauteNFe::Monta(const LoteDocumento& nota, std::string* desconhecido) const {
  const BlocoTx2 blocos = LerBlocos(nota);
  std::unique_ptr<NoDocumento> documento = MontaDocumento(
      raiz_, blocos, [this](const CampoTx2& campo, const BlocoTx2& bloco) { return Localiza(campo, bloco); },
      desconhecido);
  NoDocumento* inf = documento->Ultimo(infNFe_);
  if (inf == nullptr) return documento;
  // The key's Id always with the NF-e's prefix, as the service writes it, and the layout's
  // version the service writes when the TX2 names none.
  for (auto& [folha, valor] : inf->valores)
    if (SameNoCase(folha->nome, "Id") && nota.chave.size() == 44) valor = "NFe" + nota.chave;
  if (inf->Valor("versao") == nullptr) inf->valores.emplace_back(infNFe_->Filho("versao", true), "4.00");
  const NoDocumento* ide = inf->Ultimo(infNFe_->Filho("ide"));
  const std::string* modelo = ide ? ide->Valor("mod") : nullptr;
  if (modelo && *modelo == "65") {
    // A consumer who is not identified has no recipient group.
    const ElementoModelo* dest = infNFe_->Filho("dest");
    if (const NoDocumento* destinatario = inf->Ultimo(dest)) {
      bool identificado = false;
      for (const char* documentoConsumidor : {"CNPJ", "CPF", "idEstrangeiro"})
        if (const std::string* valor = destinatario->Valor(documentoConsumidor)) identificado = identificado || !valor->empty();
      if (!identificado) inf->Remove(dest);
    }
  }
  return documento;
}

std::string LeiauteNFe::Xml(const NoDocumento& nota) const {
  pugi::xml_document documento;
  EscreveXml(nota, "http://www.portalfiscal.inf.br/nfe", documento);
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

}  // namespace korva::services
