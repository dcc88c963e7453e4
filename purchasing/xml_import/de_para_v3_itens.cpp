/*
 * Joins the rows of the import grid into invoice items, updates unit conversions and learned tax
 * mappings from the same grid, and inserts the items. The work passes through a second in-memory
 * dataset: grouping fills it from the grid, and the insert then reads it item by item, completing
 * missing bases and tax values in it on the way. Grouping must come first, and the item's insert
 * must keep its parameters until the CT-e parameter has been learned from them. A problem is
 * raised as an exception and nothing is committed here, so the surrounding transaction decides
 * what stays.
 */
#include "purchasing/xml_import/de_para_v3_itens.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

// Lives as long as the process, not for one screen or one save.
bool ParametroCteGravado = false;

namespace {

constexpr const char* kMensagemQuantidade =
    "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
    "preenchida! Por Favor Verifique os itens!";

// The summed figures of an item, over the rows of its group.
constexpr const char* kSomados[] = {"BaseCalculoIcmsST", "ValorIcmsST",       "BaseCalculoIPI",
                                    "ValorIPI",          "BaseCalculoPIS",    "BaseCalculoCofins",
                                    "ValorPIS",          "ValorCofins",       "BaseCalculoIcms",
                                    "ValorIcms",         "DescontoItem",      "DespesasAcessorias",
                                    "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"};
// Rates are copied and not summed: a CT-e keeps those of the group's first row, other documents
// those of its last.
constexpr const char* kAliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
// The order matters: InsereItem picks the ICMS, IPI and PIS/COFINS rules by positions 0, 1 and 2.
constexpr const char* kRegras[] = {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                                   "id_parametro_imp_ent_PISCOFINS"};

// Accepts "1" and "true" in any letter case and with spaces around; everything else, empty
// included, counts as not marked.
bool Marcado(const data::Field& campo) {
  const std::string texto = LowerCase(Trim(campo.AsString()));
  return texto == "1" || texto == "true";
}

double ValorOuZero(const std::string& texto) {
  const Variant numero = NumeroXml(Trim(texto));
  return numero.IsNullOrEmpty() ? 0 : numero.AsDouble();
}

// The first row of a statement with its parameters, or an empty query when there is none.
struct Consulta {
  data::Query query;
  Consulta(const char* sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
    query.SQL.SetText(sql);
    for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
    query.Open();
  }
  bool Achou() const { return !query.IsEmpty(); }
  // Needs a row: callers test Achou first and rely on the short circuit of || and && to skip this
  // on an empty result.
  int Inteiro(const char* campo) { return query.FieldByName(campo).AsInteger(); }
};

// A lookup of the save prepared once for the whole note and opened again for each item.
class ConsultaPreparada {
 public:
  explicit ConsultaPreparada(const char* sql) { query_.SQL.SetText(sql); }
  bool Achou(std::initializer_list<std::pair<const char*, Variant>> parametros) {
    // Closed before the new values are set, so that the Open below runs the statement again
    // instead of keeping the previous item's result.
    query_.Close();
    for (const auto& [nome, valor] : parametros) query_.ParamByName(nome).SetValue(valor);
    query_.Open();
    return !query_.IsEmpty();
  }

 private:
  data::Query query_;
};

// One object serves one save. It holds references to the screen and its two datasets, so the
// screen must outlive it, and its caches disappear with it.
class GravacaoItens {
 public:
  explicit GravacaoItens(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
      : tela_(tela), grade_(tela.RxMemoryData), itens_(tela.RxMemoryDataAux) {
    insere_.Name = "Q_InsereItemNota";
    insere_.SQL.SetText(SqlInsereItemImportacao(true));
  }

  void Executa(double nota);

 private:
  bool CTe() const { return EspecieImportacao == "CTe"; }
  // Without an open category row every flag reads as 0, so the note is treated as an ordinary one
  // and quantities are required.
  int Categoria(const char* coluna) const {
    data::Query& categoria = tela_.q_CategoriaEntrada;
    return categoria.Active() && !categoria.IsEmpty() ? categoria.FieldByName(coluna).AsInteger() : 0;
  }
  bool ApontaRemessa() const { return tela_.vRealizaApontamentoRetornoNotaRemessa == 1; }
  double F(const char* campo) const { return grade_.FieldByName(campo).AsFloat(); }
  double I(const char* campo) const { return itens_.FieldByName(campo).AsFloat(); }
  void PoeI(const char* campo, double valor) { itens_.FieldByName(campo).SetAsFloat(valor); }
  void Copia(const char* campo) { itens_.FieldByName(campo).SetValue(grade_.FieldByName(campo).AsVariant()); }

  void Agrupa();
  void AgrupaLinhas();
  void ConverteEAprende();
  void InsereItem(double nota);
  double BasePadrao();
  // The reference stays valid while further situations are added, because a std::map does not move
  // its elements.
  const CreditosItemImportacao& Creditos(const std::string& ipi, const std::string& icms, const std::string& cofins);
  bool UnidadeExiste(const std::string& unidade);

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela_;
  data::MemoryDataSet& grade_;
  data::MemoryDataSet& itens_;
  // The item's statements, prepared once for the note; every parameter of the insert is given
  // again for each item.
  data::Query insere_;
  ConsultaPreparada estoque_{"SELECT 1 FROM KORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO "
                             "AND CODIGO_MATERIAL = :CODIGO_MATERIAL"};
  ConsultaPreparada unidade_{"SELECT 1 FROM KORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO"};
  SequenciaPreparada sequencia_{"korva_mat.SQ_ITEM_ENTRADA"};
  // What the note's items found of the tax situations and units, registers the save never
  // writes: read once per note however many items share them.
  std::map<std::tuple<std::string, std::string, std::string>, CreditosItemImportacao> creditos_;
  std::set<std::string> unidades_;
  AprendizadoImpostos aprendizado_;
};

void GravacaoItens::Agrupa() {
  // AgrupaLinhas joins neighbouring rows only, so the rows of one material must stand together
  // before the walk begins.
  grade_.SetIndexFieldNames("ProdutoPara;AgruparMaterial");
  if (!itens_.Active()) itens_.Open();
  // Starts from an empty buffer, so a second attempt to save does not insert the items of the
  // first one again.
  itens_.EmptyDataSet();
  // Returns and complementary notes may come without a quantity; for other categories the row that
  // opens a group needs a converted quantity unless it is marked as grouped.
  const bool exigeQuantidade = Categoria("DEVOLUCAO") == 0 && Categoria("NOTA_COMPLEMENTO") == 0;
  grade_.First();
  while (!grade_.Eof()) {
    const data::Field& convertida = grade_.FieldByName("QuantidadeConvertida");
    if (exigeQuantidade && (convertida.IsNull() || convertida.AsFloat() == 0) &&
        !Marcado(grade_.FieldByName("AgruparMaterial")))
      throw Exception(kMensagemQuantidade);
    // The group's descriptive fields come from its first row and must be copied now, since
    // AgrupaLinhas moves the grid past the group. The quantity copied here is overwritten by the
    // group's own figure.
    itens_.Append();
    for (const char* campo : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeConvertida",
                              "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
      Copia(campo);
    tela_.btnVisualizaRegrasImpostos->Visible = tela_.vImpostoEntradaAutomatico;
    if (tela_.vImpostoEntradaAutomatico)
      for (const char* campo : kRegras) Copia(campo);
    if (ApontaRemessa()) Copia("SequencialNotaSaida");
    if (CTe())
      for (const char* campo : kAliquotas) Copia(campo);
    // Kept before AgrupaLinhas moves the grid; with automatic taxes the item takes the format of
    // the group's first row.
    const Variant formatoPrimeira = grade_.FieldByName("FORMATO_ICMS_ST_RETIDO").AsVariant();
    AgrupaLinhas();
    const double quantidade = I("ProdutoQtde");
    // The unit price comes from the group's totals, not from any row: 10 units for 50 and 30 for
    // 130 give 180 / 40 = 4.50. A zero quantity gives 0 instead of a division by zero.
    PoeI("ProdutoUnitario", quantidade > 0 ? I("ProdutoValor") / quantidade : 0);
    if (tela_.vImpostoEntradaAutomatico)
      itens_.FieldByName("FORMATO_ICMS_ST_RETIDO").SetValue(formatoPrimeira);
    else
      itens_.FieldByName("FORMATO_ICMS_ST_RETIDO").SetValue(I("ValorIcmsST") > 0 ? Variant(1) : Variant::Null());
    // Fills the tax only when the rows brought none but do have a rate: a base of 1000 at 1.65
    // gives 16.50. A value read from the rows is left as it is.
    if (I("ValorPIS") == 0 && I("AliquotaPis") > 0) PoeI("ValorPIS", I("AliquotaPis") * I("BaseCalculoPIS") / 100);
    if (I("ValorCofins") == 0 && I("AliquotaCofins") > 0)
      PoeI("ValorCofins", I("AliquotaCofins") * I("BaseCalculoCofins") / 100);
    itens_.Post();
  }
}

// The rows of the group the grid stands on (same material, same shipment note), summed into the
// item being built; leaves the grid on the first row of the next group.
void GravacaoItens::AgrupaLinhas() {
  // Product and shipment note are copied out as values, because the grid's fields change with each
  // Next.
  const std::string produto = grade_.FieldByName("ProdutoPara").AsString();
  const Variant remessa = grade_.FieldByName("SequencialNotaSaida").AsVariant();
  double quantidade = 0, convertida = 0, valor = 0;
  std::vector<double> somas(std::size(kSomados), 0.0);
  for (; !grade_.Eof(); grade_.Next()) {
    const Variant remessaLinha = grade_.FieldByName("SequencialNotaSaida").AsVariant();
    // Two rows without a shipment note belong together, and a row with one never joins a row
    // without. The numbers are compared only once both are known to be filled.
    if (grade_.FieldByName("ProdutoPara").AsString() != produto || remessaLinha.IsNullOrEmpty() != remessa.IsNullOrEmpty() ||
        (!remessa.IsNullOrEmpty() && remessaLinha.AsDouble() != remessa.AsDouble()))
      break;
    valor += F("ProdutoValor");
    const bool marcada = Marcado(grade_.FieldByName("AgruparMaterial"));
    // A marked row replaces the quantities gathered so far, while unmarked rows add theirs.
    // Unmarked rows of 5 and 3 followed by a marked row of 10 give 10, not 18; the product value
    // and the tax figures are still summed over all three.
    if (marcada) {
      quantidade = F("ProdutoQtde");
      convertida = F("QuantidadeConvertida");
    } else {
      quantidade += F("ProdutoQtde");
      convertida += F("QuantidadeConvertida");
      // Copied rather than summed, so the item ends with these fields from the last unmarked row
      // of its group.
      for (const char* campo : {"ValorFrete", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"}) Copia(campo);
    }
    // A row without a warehouse does not clear one found earlier: the last row with a warehouse
    // decides, and the screen remembers it as well.
    if (F("CodigoAlmoxarifado") > 0) {
      Copia("CodigoAlmoxarifado");
      tela_.UltimoAlmoxarifadoItens = F("CodigoAlmoxarifado");
    }
    for (const char* campo : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
      if (!marcada || !grade_.FieldByName(campo).AsString().empty()) Copia(campo);
    if (!CTe())
      for (const char* campo : kAliquotas) Copia(campo);
    for (const char* campo : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) Copia(campo);
    for (size_t i = 0; i < std::size(kSomados); ++i) somas[i] += F(kSomados[i]);
  }
  // Written after the loop, over the quantities Agrupa copied from the first row.
  PoeI("ProdutoQtde", quantidade);
  PoeI("QuantidadeConvertida", convertida);
  PoeI("ProdutoValor", valor);
  for (size_t i = 0; i < std::size(kSomados); ++i) PoeI(kSomados[i], somas[i]);
}

void GravacaoItens::ConverteEAprende() {
  // The grid's factor is written over the material's conversion for the document's unit; a unit
  // the material does not convert (no row written) stops the save.
  data::Query atualiza;
  atualiza.Name = "Q_AtualizaConversao";
  atualiza.SQL.SetText(
      "UPDATE KORVA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :FATOR_CONVERSAO WHERE CODIGO_MATERIAL = "
      ":CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
  for (grade_.First(); !grade_.Eof(); grade_.Next()) {
    const std::string unidade = UpperCase(grade_.FieldByName("UnidadeMedida").AsString());
    // A row without a unit skips the conversion but can still be learned below.
    if (!unidade.empty()) {
      atualiza.ParamByName("FATOR_CONVERSAO").SetValue(grade_.FieldByName("FatorConversao").AsVariant());
      atualiza.ParamByName("CODIGO_MATERIAL").SetAsString(grade_.FieldByName("ProdutoPara").AsString());
      atualiza.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(unidade);
      atualiza.ExecSQL();
      if (atualiza.RowsAffected() == 0)
        throw Exception(
            "Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade " + unidade +
            " ou informar manualmente um tipo de unidade já cadastrado.");
    }
    // Marked rows are left out of the learning; the others are handed over while the grid stands
    // on them.
    if (!Marcado(grade_.FieldByName("AgruparMaterial"))) aprendizado_.Grava(tela_);
  }
}

const CreditosItemImportacao& GravacaoItens::Creditos(const std::string& ipi, const std::string& icms,
                                                      const std::string& cofins) {
  auto chave = std::make_tuple(ipi, icms, cofins);
  // Items with the same three codes share one answer: 50 such items cost three queries instead of
  // 150.
  auto achado = creditos_.find(chave);
  if (achado == creditos_.end()) achado = creditos_.emplace(std::move(chave), CreditosDasSituacoes(ipi, icms, cofins)).first;
  return achado->second;
}

bool GravacaoItens::UnidadeExiste(const std::string& unidade) {
  const std::string codigo = UpperCase(unidade);
  if (unidades_.count(codigo)) return true;
  // Only units that exist are remembered. A missing one needs no entry, since InsereItem stops the
  // save on it.
  if (!unidade_.Achou({{"CODIGO", Variant(codigo)}})) return false;
  unidades_.insert(codigo);
  return true;
}

double GravacaoItens::BasePadrao() {
  // Each part is rounded to the cent before adding, so the base agrees with the amounts as shown
  // to the cent. A product of 10.004 with freight of 2.004 gives 10.00 + 2.00 = 12.00, where
  // rounding the sum would give 12.01.
  return SimpleRoundTo(I("ProdutoValor")) - SimpleRoundTo(I("DescontoItem")) + SimpleRoundTo(I("DespesasAcessorias")) +
         SimpleRoundTo(I("ValorFrete"));
}

// Each name serves as column and as parameter. A column added here needs its value set in
// InsereItem for every item, or the statement would run without it or with the previous item's
// value; the CT-e parameter also reads some of these by name.
constexpr const char* kColunasItem[] = {
    "SEQUENCIAL_ITEM_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "QUANTIDADE",
    "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO", "VALOR_MERCADORIA", "VALOR_TOTAL",
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
    "PERCENTUAL_DESCONTO_ITEM", "DESCONTO_NOTA", "ACRESCIMO_NOTA", "VALOR_DESCONTO_ITEM", "CODIGO_UNIDADE_MEDIDA",
    "UNIDADE_ENTRADA", "APLICACAO_DIRETA", "QUANTIDADE_CAIXA", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_NATUREZA_OPERACAO",
    "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_ICMS", "ICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE",
    "CREDITA_ICMS", "BASE_CALCULO_ICMS", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST", "BASE_CALCULO_ICMS_ST",
    "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "CREDITA_ICMS_ST", "SITUACAO_TRIBUTARIA_IPI", "IPI", "VALOR_IPI",
    "CREDITA_IPI", "ALIQUOTA_IPI_NFE", "BASE_CALCULO_IPI", "VALOR_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS",
    "SITUACAO_TRIBUTARIA_COFINS", "CREDITA_PIS", "CREDITA_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS",
    "ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
    "BASE_CALCULO_COFINS", "VALOR_FRETE", "DESPESAS_ACESSORIAS", "CREDITO_PRESUMIDO_PIS_COFINS", "BASE_CALCULO_ISS",
    "ALIQUOTA_ISS", "VALOR_ISS", "TRIBUTACAO_ALTERADA_MANUAL", "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM",
    "DESPESAS_ADUANEIRAS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "IOF", "ID_PARAMETRO_IMP_ENT_ICMS",
    "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS", "BASE_CALCULO_ICMS_ST_RETIDO",
    "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"};

}  // namespace

std::string SqlInsereItemImportacao(bool destacaIpiDoMaterial) {
  std::string colunas, valores;
  // Columns and parameters are built in one pass so that their positions match.
  for (const char* coluna : kColunasItem) {
    colunas += std::string(colunas.empty() ? "" : ", ") + coluna;
    valores += std::string(valores.empty() ? ":" : ", :") + coluna;
  }
  // The trailing columns have no parameter of their own name. Five share IMPOSTO_AUTOMATICO, and
  // the credit type and base are looked up from the operation nature; MIN keeps each lookup to a
  // single value when several rows match and gives null when none does. The last column comes from
  // the material or is a fixed 0, as the argument chooses.
  return "INSERT INTO KORVA_MAT.ITEM_ENTRADA (" + colunas +
         ", LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, "
         "LIBERADO_VALOR_ISS, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, DESTACA_IPI_BASE_CALCULO_ICMS)\nVALUES (" +
         valores +
         ", :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO,\n"
         " (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KORVA_FIS.TIPO_CREDITO_CFOP T, KORVA_MAT.NATUREZA_OPERACAO N\n"
         "   WHERE T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
         "     AND N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),\n"
         " (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KORVA_FIS.BASE_CREDITO_CFOP B, KORVA_MAT.NATUREZA_OPERACAO N\n"
         "   WHERE B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
         "     AND N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),\n" +
         std::string(destacaIpiDoMaterial ? " (SELECT V.DESTACA_IPI_BASE_CALCULO_ICMS FROM KORVA_MAT.V_MATERIAL V\n"
                                 "   WHERE V.CODIGO_MATERIAL = :CODIGO_MATERIAL))"
                               : " 0)");
}

CreditosItemImportacao CreditosDasSituacoes(const std::string& ipiPara, const std::string& icmsPara,
                                            const std::string& cofinsPara) {
  // A situation that is not registered counts as giving credit for IPI, ICMS and PIS/COFINS, but
  // not for ICMS-ST, which needs a row that says so.
  CreditosItemImportacao creditos;
  Consulta ipi("SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO",
               {{"CODIGO", Variant(TresDigitos(ipiPara))}});
  creditos.ipi = !ipi.Achou() || ipi.Inteiro("CODIGO_TIPO_TRIBUTACAO") == 1;
  Consulta icms("SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM KORVA_FIS.SITUACAO_TRIBUTARIA "
                "WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                {{"CODIGO", Variant(TresDigitos(icmsPara))}});
  creditos.icms = !icms.Achou() || icms.Inteiro("CODIGO_TIPO_TRIBUTACAO") == 1;
  creditos.icmsSt = icms.Achou() && icms.Inteiro("SUBSTITUICAO_TRIBUTARIA") == 1;
  Consulta pis("SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS "
               "WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
               {{"CODIGO", Variant(cofinsPara)}});
  // A situation of type 1 gives credit unless it is also flagged as zero-rated: type 1 with
  // TRIBUTADO_ALIQUOTA_ZERO = 1 gives none.
  creditos.pisCofins =
      !pis.Achou() || (pis.Inteiro("CODIGO_TIPO_TRIBUTACAO") == 1 && pis.Inteiro("TRIBUTADO_ALIQUOTA_ZERO") != 1);
  return creditos;
}

namespace {

void GravacaoItens::InsereItem(double nota) {
  // The buffer must stand on the item in edit mode, because bases and PIS/COFINS values are
  // written back to it below.
  data::Query& insere = insere_;
  const auto p = [&insere](const char* nome) -> data::Param& { return insere.ParamByName(nome); };
  const auto texto = [this](const char* campo) { return itens_.FieldByName(campo).AsString(); };
  const bool cte = CTe();
  const double totalNota = ValorOuZero(tela_.ValorTotal);

  const double material = StrToFloatDef(texto("ProdutoPara"), 0);
  const double almoxarifado = I("CodigoAlmoxarifado");
  // Drawn before the warehouse and unit checks, so an item refused there leaves a gap in the
  // numbering.
  p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencia_.Proximo());
  p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  p("CODIGO_MATERIAL").SetAsString(texto("ProdutoPara"));
  p("CODIGO_ALMOXARIFADO").SetAsFloat(almoxarifado);
  // A material may enter a warehouse only if KORVA_MAT.ESTOQUE already has a row for the pair.
  const bool permitido =
      estoque_.Achou({{"CODIGO_ALMOXARIFADO", Variant(almoxarifado)}, {"CODIGO_MATERIAL", Variant(material)}});
  if (!permitido) {
    const std::string mensagem = "ATENÇÃO: O almoxarifado " + FloatToStr(almoxarifado) +
                                 " não está permitido para o material/produto " + FloatToStr(material) +
                                 "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
    // Without a screen nobody can answer a dialog, so the message travels in the exception. With
    // one, the user reads it first and Abort then ends the save with a silent exception, without
    // showing a second message.
    if (ImportacaoSemTela) throw Exception(mensagem);
    MessageDlg(mensagem, mtInformation, {mbOK});
    Abort();
  }
  const std::string unidade = texto("UnidadeMaterial");
  p("CODIGO_UNIDADE_MEDIDA").SetAsString(unidade);
  if (!UnidadeExiste(unidade))
    throw Exception("Unidade de Medida informada não existe! Por Favor verifique!");

  const double convertida = I("QuantidadeConvertida");
  const double liquido = I("ProdutoValor") - I("DescontoItem");
  // Ten boxes converted to 120 units and worth 600 are written as QUANTIDADE 120,
  // QUANTIDADE_CONVERSAO 10 and VALOR_UNITARIO 5, while VALOR_UNITARIO_ITEM keeps the 60 per box.
  // Without a converted quantity the three quantities are 0 and the unit value is the whole
  // product value, which also avoids dividing by zero.
  p("QUANTIDADE").SetAsFloat(convertida > 0 ? convertida : 0);
  p("QUANTIDADE_CONVERSAO").SetAsFloat(convertida > 0 ? I("ProdutoQtde") : 0);
  p("QUANTIDADE_UND").SetAsFloat(convertida > 0 ? convertida : 0);
  p("VALOR_UNITARIO").SetAsFloat(convertida > 0 ? I("ProdutoValor") / convertida : I("ProdutoValor"));
  p("VALOR_MERCADORIA").SetAsFloat(liquido);
  // The goods net of discount plus IPI: 600 less 50, with IPI of 27.50, gives 577.50.
  p("VALOR_TOTAL").SetAsFloat(liquido + (I("ValorIPI") > 0 ? I("ValorIPI") : 0));
  p("VALOR_UNITARIO_ITEM").SetAsFloat(I("ProdutoUnitario"));
  for (const char* zero : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                           "PERCENTUAL_DESCONTO_ITEM", "DESCONTO_NOTA", "ACRESCIMO_NOTA", "CREDITO_PRESUMIDO_PIS_COFINS",
                           "BASE_CALCULO_ISS", "ALIQUOTA_ISS", "VALOR_ISS", "TRIBUTACAO_ALTERADA_MANUAL",
                           "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "DESPESAS_ADUANEIRAS",
                           "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "IOF"})
    p(zero).SetAsFloat(0);
  p("VALOR_DESCONTO_ITEM").SetAsFloat(I("DescontoItem"));
  p("UNIDADE_ENTRADA").SetAsString(texto("UnidadeEstoque"));
  p("APLICACAO_DIRETA").SetValue(itens_.FieldByName("AplicacaoDireta").AsVariant());
  p("QUANTIDADE_CAIXA").SetValue(itens_.FieldByName("QtdeCxPc").AsVariant());
  const double remessa = ApontaRemessa() ? I("SequencialNotaSaida") : 0;
  // No shipment note is written as null, not as 0, which would point to a note numbered 0.
  p("SEQUENCIAL_NOTA_SAIDA").SetValue(remessa != 0 ? Variant(remessa) : Variant::Null());
  p("CODIGO_NATUREZA_OPERACAO").SetAsString(texto("CfopPara"));
  p("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(texto("IcmsPara"));
  p("SITUACAO_TRIBUTARIA_ICMS").SetValue(Variant::Null());

  // A base of 0 read from an NF-e is replaced by the item's own base, kept in the buffer too.
  const auto base = [&](const char* campo) {
    // The conditional expressions below skip this call for a CT-e, and for an IPI without credit,
    // so in those cases the buffer keeps the base it had.
    if (I(campo) == 0) PoeI(campo, BasePadrao());
    return I(campo);
  };

  // IPI: credit unless the situation is known and not taxed.
  const CreditosItemImportacao creditos = Creditos(texto("IpiPara"), texto("IcmsPara"), texto("CofinsPara"));
  const bool creditaIpi = creditos.ipi;
  // Without credit the _NFE rate and the base become 0, while IPI and VALOR_IPI still carry the
  // document's figures.
  const double aliquotaIpi = creditaIpi ? I("AliquotaIPI") : 0;
  const double baseIpi = !creditaIpi ? 0 : cte ? totalNota : base("BaseCalculoIPI");
  p("SITUACAO_TRIBUTARIA_IPI").SetAsString(texto("IpiPara"));
  p("IPI").SetAsFloat(I("AliquotaIPI"));
  p("VALOR_IPI").SetAsFloat(I("ValorIPI"));
  p("CREDITA_IPI").SetAsInteger(creditaIpi ? 1 : 0);
  p("ALIQUOTA_IPI_NFE").SetAsFloat(aliquotaIpi);
  p("BASE_CALCULO_IPI").SetAsFloat(baseIpi);
  // With a rate in force the value is worked out again, 1000 at 5 giving 50; otherwise the
  // document's IPI is used.
  p("VALOR_IPI_NFE").SetAsFloat(aliquotaIpi > 0 ? baseIpi * aliquotaIpi / 100 : I("ValorIPI"));

  // ICMS and ICMS-ST.
  const bool creditaIcms = creditos.icms;
  const bool creditaIcmsSt = creditos.icmsSt;
  p("ICMS").SetAsFloat(creditaIcms ? I("AliquotaIcms") : 0);
  p("ALIQUOTA_ICMS_NFE").SetAsFloat(creditaIcms ? I("AliquotaIcms") : 0);
  p("VALOR_ICMS_NFE").SetAsFloat(creditaIcms ? I("ValorIcms") : 0);
  p("CREDITA_ICMS").SetAsInteger(creditaIcms ? 1 : 0);
  // The base is written even when the ICMS gives no credit and its rate and value are 0. For a
  // CT-e it is the total of the whole document.
  p("BASE_CALCULO_ICMS").SetAsFloat(cte ? totalNota : base("BaseCalculoIcms"));
  p("REDUCAO_ICMS").SetAsFloat(I("ReducaoIcms"));
  p("ALIQUOTA_REDUCAO_ICMS_ST").SetAsFloat(I("ReducaoIcms"));
  p("BASE_CALCULO_ICMS_ST").SetAsFloat(I("BaseCalculoIcmsST"));
  p("ALIQUOTA_ICMS_ST").SetAsFloat(I("AliquotaIcmsST"));
  p("VALOR_ICMS_ST").SetAsFloat(I("ValorIcmsST"));
  p("CREDITA_ICMS_ST").SetAsInteger(creditaIcmsSt ? 1 : 0);

  // PIS and COFINS: credit unless the situation is known and not taxed, or taxed at rate zero.
  const bool creditaPis = creditos.pisCofins;
  const double basePis = cte ? I("BaseCalculoPIS") : base("BaseCalculoPIS");
  const double baseCofins = cte ? I("BaseCalculoCofins") : base("BaseCalculoCofins");
  // The value is recalculated from the final base, which may just have replaced a 0: 1000 at 7.6
  // gives 76 of COFINS. Without a rate the value gathered by Agrupa stands.
  if (creditaPis && I("AliquotaPis") > 0) PoeI("ValorPIS", basePis * I("AliquotaPis") / 100);
  if (creditaPis && I("AliquotaCofins") > 0) PoeI("ValorCofins", baseCofins * I("AliquotaCofins") / 100);
  // PIS and COFINS share one situation code, and therefore one decision on the credit.
  p("SITUACAO_TRIBUTARIA_PIS").SetAsString(texto("CofinsPara"));
  p("SITUACAO_TRIBUTARIA_COFINS").SetAsString(texto("CofinsPara"));
  p("CREDITA_PIS").SetAsInteger(creditaPis ? 1 : 0);
  p("CREDITA_COFINS").SetAsInteger(creditaPis ? 1 : 0);
  for (const char* coluna : {"ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS"})
    p(coluna).SetAsFloat(creditaPis ? I("AliquotaPis") : 0);
  for (const char* coluna : {"ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS"})
    p(coluna).SetAsFloat(creditaPis ? I("AliquotaCofins") : 0);
  p("VALOR_PIS_NFE").SetAsFloat(creditaPis ? I("ValorPIS") : 0);
  p("VALOR_COFINS_NFE").SetAsFloat(creditaPis ? I("ValorCofins") : 0);
  p("BASE_CALCULO_PIS").SetAsFloat(basePis);
  p("BASE_CALCULO_COFINS").SetAsFloat(baseCofins);

  p("VALOR_FRETE").SetAsFloat(I("ValorFrete"));
  p("DESPESAS_ACESSORIAS").SetAsFloat(I("DespesasAcessorias"));
  const bool automatico = tela_.vImpostoEntradaAutomatico;
  // The flag goes in inverted: the five LIBERADO_ columns receive 0 when the taxes are automatic
  // and 1 when they are not.
  p("IMPOSTO_AUTOMATICO").SetAsInteger(automatico ? 0 : 1);
  // Without automatic taxes Agrupa does not fill the rule fields, so null is written for them.
  p("ID_PARAMETRO_IMP_ENT_ICMS").SetValue(automatico ? itens_.FieldByName(kRegras[0]).AsVariant() : Variant::Null());
  p("ID_PARAMETRO_IMP_ENT_IPI").SetValue(automatico ? itens_.FieldByName(kRegras[1]).AsVariant() : Variant::Null());
  p("ID_PARAMETRO_IMP_ENT_PISCOFINS").SetValue(automatico ? itens_.FieldByName(kRegras[2]).AsVariant() : Variant::Null());
  for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                            "VALOR_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"})
    p(campo).SetValue(itens_.FieldByName(campo).AsVariant());
  insere.ExecSQL();

  // Set to true and not reset here, so a single item with any credit is enough for the whole note.
  if (creditaIcms || creditaIcmsSt || creditaIpi || creditaPis) tela_.geraCustoMedio = true;
  // Runs after the insert because it reads the item from the parameters that statement still
  // holds.
  if (cte) GravaParametroCteImportacao(tela_, insere);
}

void GravacaoItens::Executa(double nota) {
  // The quantity check in Agrupa comes before any database write, and a missing conversion stops
  // the save before the first item is inserted.
  Agrupa();
  ConverteEAprende();
  for (itens_.First(); !itens_.Eof(); itens_.Next()) {
    // InsereItem changes the item while writing it, so each one is opened for editing and posted
    // afterwards, which keeps the completed values in the buffer.
    itens_.Edit();
    InsereItem(nota);
    itens_.Post();
  }
}

}  // namespace

// The CT-e line's description learned as a parameter of the category, from the item just
// written, once per module and only when the description has none yet.
void GravaParametroCteImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, data::Query& item, bool& gravado) {
  if (gravado) return;
  // Put in capitals for the search as well as for the insert, so descriptions differing only in
  // letter case are taken as the same.
  const std::string descricao = UpperCase(tela.RxMemoryData.FieldByName("ProdutoDescricao").AsString());
  Consulta existe("SELECT 1 FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA "
                  "AND MATERIAL_DESCRICAO_DE = :DESCRICAO",
                  {{"CATEGORIA", tela.SeqCategoriaEntrada}, {"DESCRICAO", Variant(descricao)}});
  // Leaves the flag unset, so a later item whose description is not yet registered can still be
  // learned.
  if (existe.Achou()) return;
  data::Query grava;
  grava.SQL.SetText(R"(BEGIN
  INSERT INTO KORVA_MAT.PARAMETRO_IMPORT_XML_CTE
    (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
     CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
  VALUES
    (:ID_PARAMETRO_IMPORT_XML_CTE, :SEQUENCIAL_CATEGORIA_ENTRADA, UPPER(:MATERIAL_DESCRICAO_DE), :CODIGO_MATERIAL,
     :UNIDADE_MEDIDA, :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS,
     :ALIQUOTA_COFINS);
END;)");
  // Values are taken as they were bound for the item, not from the grid.
  const auto de = [&item](const char* nome) { return item.ParamByName(nome).Value(); };
  grava.ParamByName("ID_PARAMETRO_IMPORT_XML_CTE").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_PARAMETRO_IMPORT_XML_CTE"));
  grava.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(tela.SeqCategoriaEntrada);
  grava.ParamByName("MATERIAL_DESCRICAO_DE").SetAsString(descricao);
  // The rates are the ones written after the credit decision, so a situation without credit is
  // learned with a rate of 0. The PIS code stands for both PIS and COFINS.
  for (const auto& [destino, origem] : {std::pair<const char*, const char*>{"CODIGO_MATERIAL", "CODIGO_MATERIAL"},
                                        {"UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA"},
                                        {"CST_ICMS", "CODIGO_SITUACAO_TRIBUTARIA"},
                                        {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS_NFE"},
                                        {"CST_IPI", "SITUACAO_TRIBUTARIA_IPI"},
                                        {"ALIQUOTA_IPI", "ALIQUOTA_IPI_NFE"},
                                        {"CST_PIS_COFINS", "SITUACAO_TRIBUTARIA_PIS"},
                                        {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
                                        {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"}})
    grava.ParamByName(destino).SetValue(de(origem));
  grava.ExecSQL();
  // Set after the insert has succeeded; if it raises, the next call tries again.
  gravado = true;
}

void GravaItensImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  // A temporary object, so no cached situation, unit or item parameter passes from one save to the
  // next.
  GravacaoItens(tela).Executa(nota);
}

}  // namespace korva::purchasing
