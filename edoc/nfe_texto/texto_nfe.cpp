#include "edoc/nfe_texto/texto_nfe.h"

#include <initializer_list>

#include "frame/utils/accents.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

constexpr char kFimRegistro = '\r';

std::string Campo(const data::DataSet& dados, const char* nome) { return dados.FieldByName(nome).AsString(); }

std::vector<std::string> Campos(const data::DataSet& dados, std::initializer_list<const char*> nomes) {
  std::vector<std::string> campos;
  for (const char* nome : nomes) campos.push_back(Campo(dados, nome));
  return campos;
}

// A number with a decimal point, as the text writes its values.
std::string ComPonto(const char* formato, double valor) {
  FormatSettings ponto;
  ponto.DecimalSeparator = '.';
  ponto.ThousandSeparator = ',';
  return FormatFloat(formato, valor, ponto);
}

// A situation code read as a number; -1 when it is not one.
int Numero(const std::string& cst) { return StrToIntDef(Trim(cst), -1); }

// The ICMS record: "N" + the tag of the situation, orig "0", then the situation's fields.
std::string RegistroIcms(const data::DataSet& item) {
  const std::string cst = Campo(item, "CST_ICMS");
  struct Regra {
    const char* cst;
    const char* tag;
  };
  static constexpr Regra kTags[] = {{"00", "02"}, {"10", "03"}, {"20", "04"}, {"30", "05"}, {"40", "06"},
                                    {"51", "07"}, {"60", "08"}, {"70", "09"}, {"90", "10"}};
  std::string tag = "06";
  for (const Regra& regra : kTags)
    if (cst == regra.cst) tag = regra.tag;
  std::vector<std::string> campos{"0"};
  const auto junta = [&](std::initializer_list<const char*> nomes) {
    campos.push_back(cst);
    for (const std::string& valor : Campos(item, nomes)) campos.push_back(valor);
  };
  if (cst == "00") junta({"MODBC", "VBC", "PICMS", "VICMS"});
  else if (cst == "10")
    junta({"MODBC", "VBC", "PICMS", "VICMS", "MODBCST", "PMVAST", "PREDBCST", "VBCST", "PICMSST", "VICMSST"});
  else if (cst == "20" || cst == "51") junta({"MODBC", "PREDBC", "VBC", "PICMS", "VICMS"});
  else if (cst == "30") junta({"MODBCST", "PMVAST", "PREDBCST", "VBCST", "PICMSST", "VICMSST"});
  else if (cst == "40" || cst == "41" || cst == "50") junta({});
  else if (cst == "60") junta({"VBCST", "VICMSST"});
  else if (cst == "70" || cst == "90")
    junta({"MODBC", "PREDBC", "VBC", "PICMS", "VICMS", "MODBCST", "PMVAST", "PREDBCST", "VBCST", "PICMSST",
           "VICMSST"});
  return RegistroNFe("N" + tag, campos);
}

std::string RegistrosIpi(const data::DataSet& item) {
  std::string texto = RegistroNFe("O", {" ", " ", " ", " ", "999"});
  const std::string cst = Campo(item, "CST_IPI");
  const int numero = Numero(cst);
  if (numero == 0 || numero == 49 || numero == 50 || numero == 99)
    return texto + RegistroNFe("O07", {cst, Campo(item, "VIPI")}) +
           RegistroNFe("O10", {Campo(item, "VBCIPI"), Campo(item, "PIPI")});
  return texto + RegistroNFe("O08", {cst});
}

// The PIS ("Q") or COFINS ("S") record of the item, with its second record for situation 99.
struct TContribuicao {
  const char* letra;
  const char* cst;
  const char* base;
  const char* aliquota;
  const char* valor;
  const char* quantidade;
  const char* valorAliquota;
};

std::string RegistroContribuicao(const data::DataSet& item, const TContribuicao& c) {
  const std::string cst = Campo(item, c.cst);
  const int numero = Numero(cst);
  std::string tag = "04";
  if (numero == 1 || numero == 2) tag = "02";
  else if (numero == 3) tag = "03";
  else if (numero == 99) tag = "05";
  const std::string id = std::string(c.letra) + tag;
  if (numero == 1 || numero == 2) return RegistroNFe(id, {cst, Campo(item, c.base), Campo(item, c.aliquota), Campo(item, c.valor)});
  if (numero == 3)
    return RegistroNFe(id, {cst, Campo(item, c.quantidade), Campo(item, c.valorAliquota), Campo(item, c.valor)});
  if (numero == 4 || (numero >= 6 && numero <= 9)) return RegistroNFe(id, {cst});
  if (numero == 99)
    return RegistroNFe(id, {cst, Campo(item, c.valor)}) +
           RegistroNFe(std::string(c.letra) + "07", {Campo(item, c.base), Campo(item, c.aliquota)});
  return RegistroNFe(id);
}

constexpr TContribuicao kPis{"Q", "CST_PIS", "VBC_PIS", "PPIS", "VPIS", "QBCPROD", "VALIQPROD"};
constexpr TContribuicao kCofins{"S", "CST_COFINS", "VBC_COFINS", "PCOFINS", "VCOFINS", "QBCPROD_COFINS",
                                "VALIQPROD_COFINS"};

// Y, Y02 and one Y07 per receivable; the totals come with every row, read from the first.
std::string RegistrosDuplicatas(data::DataSet& titulos, const std::string& nfat) {
  std::string texto = RegistroNFe("Y");
  titulos.First();
  if (titulos.Eof()) return texto + RegistroNFe("Y02", {"", "", "", ""});
  const double original = titulos.FieldByName("VORIG").AsFloat();
  const double desconto = titulos.FieldByName("VDESC").AsFloat();
  const auto valor = [](double v) { return ComPonto("0.00", v); };
  texto += RegistroNFe("Y02", {nfat, valor(original), desconto == 0 ? " " : valor(desconto), valor(original - desconto)});
  for (; !titulos.Eof(); titulos.Next()) texto += RegistroNFe("Y07", Campos(titulos, {"NDUP", "DVENC", "VDUP"}));
  return texto;
}

}  // namespace

std::string RegistroNFe(const std::string& identificador, const std::vector<std::string>& campos) {
  std::string registro = identificador + "|";
  for (const std::string& campo : campos) registro += campo + "|";
  return registro + kFimRegistro;
}

std::string RegistrosItemNFe(const data::DataSet& item, int nItem, bool recuperaIpi) {
  std::string texto = RegistroNFe("H", {std::to_string(nItem), Campo(item, "INFADPROD")});
  const std::string un = Campo(item, "UCOM");
  const std::string unitario = Campo(item, "VUNCOM");
  texto += RegistroNFe("I", {Campo(item, "CPROD"), " ", Campo(item, "XPROD"), Campo(item, "NCM"), " ", " ",
                             Campo(item, "CFOP"), un, Campo(item, "QCOM"), unitario, Campo(item, "VPROD"), " ", un,
                             Campo(item, "QTRIB"), unitario, " ", " ", " "});
  texto += RegistroNFe("M") + RegistroNFe("N") + RegistroIcms(item);
  if (recuperaIpi) texto += RegistrosIpi(item);
  texto += RegistroNFe("Q") + RegistroContribuicao(item, kPis);
  if (Numero(Campo(item, "CST_PIS")) != 7)
    texto += RegistroNFe("R", {Campo(item, "VPIS")}) + RegistroNFe("R02", {Campo(item, "VBC_PIS"), Campo(item, "PPIS")});
  texto += RegistroNFe("S") + RegistroContribuicao(item, kCofins);
  return texto;
}

std::string MontaTextoNFe(const data::DataSet& nota, data::DataSet& itens, data::DataSet* titulos,
                          const TNotaTextoNFe& dados) {
  const bool faturamento = dados.tpnf == kTipoNotaFaturamento;
  const std::string nNF = ComPonto("0", dados.nNF);
  std::string texto = RegistroNFe("A", Campos(nota, {"VERSAO", "ID"}));
  std::vector<std::string> b = Campos(nota, {"CUF", "CNF", "NATOP", "INDPAG", "MODELO", "SERIE"});
  b.push_back(nNF);
  for (const std::string& valor : Campos(nota, {"DEMI", "DSAIENT", "TPNF", "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB",
                                                "FINNFE", "PROCEMI", "VERPROC"}))
    b.push_back(valor);
  texto += RegistroNFe("B", b);
  texto += RegistroNFe("C", Campos(nota, {"XNOME", "XFANT", "IE", "IEST", "IM", "CNAE"}));
  texto += RegistroNFe("C02", Campos(nota, {"CNPJ"}));
  texto += RegistroNFe("C05", Campos(nota, {"XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP", "CPAIS",
                                            "XPAIS", "FONE"}));
  texto += RegistroNFe("E", Campos(nota, {"XNOMEDEST", "IEDEST", "ISUF"}));
  texto += RegistroNFe(Campo(nota, "REGISTRO_DEST"), Campos(nota, {"CNPJDEST"}));
  texto += RegistroNFe("E05", Campos(nota, {"XLGRDEST", "NRODEST", "XCPLDEST", "XBAIRRODEST", "CMUNDEST", "XMUNDEST",
                                            "UFDEST", "CEPDEST", "CPAISDEST", "XPAISDEST", "FONEDEST"}));
  if (faturamento && nota.FieldByName("POSSUI_LOCAL_ENTREGA").AsInteger() == 1)
    texto += RegistroNFe("G", Campos(nota, {"CNPJENTR", "XLGRENTR", "NROENTR", "XCPLENTR", "XBAIRROENTR", "CMUNENTR",
                                            "XMUNENTR", "UFENTR"}));
  int nItem = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) texto += RegistrosItemNFe(itens, ++nItem, dados.recuperaIpi);
  texto += RegistroNFe("W");
  texto += RegistroNFe("W02", Campos(nota, {"VBC_ICMS", "VICMS", "VBCST_ICMS", "VST", "VPROD", "VFRETE", "VSEG",
                                            "VDESC", "VII", "VIPI", "VPIS", "VCOFINS", "VOUTRO", "VNF"}));
  texto += RegistroNFe("X", Campos(nota, {"MODFRETE"}));
  texto += RegistroNFe("X03", Campos(nota, {"XNOME_TRANSP", "IE_TRANSP", "XENDER_TRANSP", "UF_TRANSP", "XMUN_TRANSP"}));
  texto += RegistroNFe(Campo(nota, "REGISTRO_TRANSP"), Campos(nota, {"CNPJ_CPF_TRANSP"}));
  texto += RegistroNFe("X18", Campos(nota, {"PLACA", "UF_PLACA", "RNTC"}));
  texto += RegistroNFe("X26", Campos(nota, {"QVOL", "ESP", "MARCA", "NVOL", "PESOL", "PESOB"}));
  if (faturamento) {
    texto += RegistroNFe("X33", Campos(nota, {"NLACRE"}));
    if (titulos != nullptr) texto += RegistrosDuplicatas(*titulos, nNF);
  }
  texto += RegistroNFe("Z", {Campo(nota, "INFADFISCO"), Campo(nota, "INFCPL") + dados.informacoesAdicionais});
  return RetiraAcentos(texto);
}

}  // namespace korva::edoc
