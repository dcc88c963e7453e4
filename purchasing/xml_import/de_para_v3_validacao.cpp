// The XML import screen's checks of the mapping grid's own tax codes: the entry CFOP against the
// CFOP rule of its row and the direction of the operation (the save checks the direction of every
// row again), the ICMS, IPI and PIS/COFINS situations against their registers, the rate columns
// each situation opens or locks (with the PIS/COFINS rates it brings), and the ICMS base
// reduction typed in the grid. The field checks act once the document is loaded (Confere),
// whether the user or the mapping lookup writes the field; each refuses the value with an
// exception carrying its message.
#include <string>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// Each of these queries must name its parameter :CODIGO, as RegistroExiste and TipoTributacao bind
// that name whatever SQL they are given. The IPI register is also filtered by OPERACAO 'E', so a
// code registered only under another operation counts as missing; the ICMS register has no such
// filter.
constexpr const char* kSqlExisteIcms =
    "SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO";
constexpr const char* kSqlExisteIpi =
    "SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'";
constexpr const char* kSqlTipoIcms =
    "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO";
constexpr const char* kSqlTipoIpi =
    "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO "
    "AND OPERACAO = 'E'";
// The situation's taxation type with its PIS and COFINS rates: the non-cumulative rate, else the
// cumulative one.
constexpr const char* kSqlPisCofins = R"(SELECT S.CODIGO_TIPO_TRIBUTACAO,
       NVL(S.ALIQ_PIS_NAO_CUMULATIVO, S.ALIQ_PIS_CUMULATIVO) ALIQUOTA_PIS,
       NVL(S.ALIQ_COFINS_NAO_CUMULATIVO, S.ALIQ_COFINS_CUMULATIVO) ALIQUOTA_COFINS
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
 WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND S.OPERACAO = 'E')";

// Blanks count as empty, so clearing a code in the grid passes the checks instead of being refused
// as unregistered.
bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// The taxation type of a situation ("" when it is not registered).
std::string TipoTributacao(const char* sql, const std::string& codigo) {
  // Nothing is remembered between calls: each one runs its query, unlike RegistroExiste. The code
  // is trimmed here, so callers may pass the field text as it is.
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CODIGO").SetAsString(Trim(codigo));
  query.Open();
  return query.IsEmpty() ? std::string() : Trim(query.Fields(0).AsString());
}

}  // namespace

// Connects the grid fields to their checks. It needs the fields of RxMemoryData and the
// ReducaoIcms column to exist already, because the handlers are attached to those objects. The
// lambdas hold this, so they must not outlive the screen.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaValidacoesGrade() {
  data::MemoryDataSet& linhas = RxMemoryData;
  linhas.FieldByName("CfopPara").OnValidate = [this](data::Field& f) { RxMemoryDataCfopParaValidate(f); };
  linhas.FieldByName("IcmsPara").OnValidate = [this](data::Field& f) { RxMemoryDataIcmsParaValidate(f); };
  linhas.FieldByName("IpiPara").OnValidate = [this](data::Field& f) { RxMemoryDataIpiParaValidate(f); };
  linhas.FieldByName("CofinsPara").OnValidate = [this](data::Field& f) { RxMemoryDataCofinsParaValidate(f); };
  linhas.FieldByName("IcmsPara").OnChange = [this](data::Field& f) { RxMemoryDataIcmsParaChange(f); };
  linhas.FieldByName("IpiPara").OnChange = [this](data::Field& f) { RxMemoryDataIpiParaChange(f); };
  linhas.FieldByName("CofinsPara").OnChange = [this](data::Field& f) { RxMemoryDataCofinsParaChange(f); };
  cxGridDBBandedTableView1->ColumnByFieldName("ReducaoIcms")->Properties.OnValidate =
      [this](TObject* s, Variant& valor, std::string& erro, bool& falha) {
        cxGridDBBandedTableView1ReducaoIcmsPropertiesValidate(s, valor, erro, falha);
      };
}

// Derives the first digit the entry CFOP must have and throws when CfopPara starts with another.
// For goods it follows the supplier's CFOP: CfopDe 6102 requires a 2, so 2102 passes and 1102 is
// refused as "Fora do Estado". For a CT-e it follows the two states instead.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValidaDirecaoCFOP() {
  data::MemoryDataSet& linha = RxMemoryData;
  // Going through a number drops leading zeros and turns blank or non-numeric text into "0", so
  // there is always a first character to read. A "0" in CfopDe demands nothing, while a "0" in
  // CfopPara fails whenever a digit is demanded.
  const std::string de = IntToStr(StrToIntDef(Trim(linha.FieldByName("CfopDe").AsString()), 0));
  const std::string para = IntToStr(StrToIntDef(Trim(linha.FieldByName("CfopPara").AsString()), 0));
  char exigido = 0;
  if (EspecieImportacao != "CTe") {
    if (de[0] == '5') exigido = '1';
    if (de[0] == '6') exigido = '2';
    if (de[0] == '7') exigido = '3';
  } else {
    bool excecao = false;
    // When the flag is 1, a row in the exception table for the recipient's state and this entry
    // category lifts the rule: exigido stays 0 and whatever CFOP was chosen passes.
    if (vPermiteTrasporteInterestadual == 1) {
      data::Query query;
      query.SQL.SetText(
          "SELECT 1 FROM KORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP E WHERE E.UF = :UF "
          "AND E.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
      query.ParamByName("UF").SetAsString(UfDestinatario);
      query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(SeqCategoriaEntrada);
      query.Open();
      excecao = !query.IsEmpty();
    }
    if (!excecao) exigido = UF == UfDestinatario ? '1' : '2';
  }
  if (exigido == 0 || para[0] == exigido) return;
  const char* uso = exigido == '1'   ? "Dentro do Estado"
                    : exigido == '2' ? "Fora do Estado"
                                     : "em Exportação";
  throw Exception(" - O CFOP informado " + para +
                  " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização " +
                  uso + "! Por favor, verifique!");
}

// Answers whether the query returns a row for the code, and remembers both yes and no, so filling
// many rows with the same code runs one query. A code registered after a "no" is still refused
// while that entry remains in the map.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RegistroExiste(const std::string& sql, const Variant& codigo) {
  // The SQL is part of the key because the same code can exist in one register and not in another;
  // the line break keeps the two parts apart.
  const std::string chave = sql + '\n' + codigo.AsString();
  if (auto achado = registrosVerificados_.find(chave); achado != registrosVerificados_.end()) return achado->second;
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CODIGO").SetValue(codigo);
  query.Open();
  return registrosVerificados_[chave] = !query.IsEmpty();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  // The text of ListaCFOP goes into the SQL and so into the cache key, which keeps answers for
  // different lists separate. Text that is no number is looked up as -1. The quoted alias "Código"
  // must match the list's column name exactly, accent included.
  if (RegistroExiste("SELECT 1 FROM (" + ListaCFOP() + ") L WHERE L.\"Código\" = :CODIGO",
                     Variant(StrToIntDef(Trim(Sender.AsString()), -1))))
    return;
  // The field already holds the value being stored: the direction check reads it.
  ValidaDirecaoCFOP();
  // Reached only when the code is outside the list but its direction is right. With a wrong
  // direction the call above has already thrown, so the user gets the more specific message.
  throw Exception("CFOP Inválido, ou não cadastrado!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!RegistroExiste(kSqlExisteIcms, Variant(Trim(Sender.AsString())))) throw Exception("ICMS inválido.");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!RegistroExiste(kSqlExisteIpi, Variant(Trim(Sender.AsString())))) throw Exception("IPI inválido.");
}

// Besides checking the code, this writes the rates of the situation into the row and, where
// needed, the calculation bases. The code must exist before a rate is touched, so a refused value
// leaves the row's rates as they were.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  const SituacaoPisCofins& situacao = SituacaoPisCofinsEntrada(Trim(Sender.AsString()));
  if (!situacao.existe) throw Exception("PIS/Cofins inválido.");
  // Without rates of its own a taxed situation keeps the document's rates; another one has none.
  const bool tributado = situacao.tributado;
  const auto aplica = [&](const Variant& aliquotaSituacao, const char* aliquota, const char* base) {
    Variant taxa = aliquotaSituacao;
    if (taxa.IsNull() && !tributado) taxa = Variant(0.0);
    // Still Null here means a taxed situation without a rate: both the rate and the base in the
    // row are left alone.
    if (taxa.IsNull()) return;
    RxMemoryData.FieldByName(aliquota).SetValue(taxa);
    // A base is filled in only when it is 0 and the rate is positive. With a rate of 1.65, a base
    // of 0 and a net product value of 200, the base becomes 200; a base of 150 from the document
    // would be kept.
    if (RxMemoryData.FieldByName(base).AsFloat() == 0 && taxa.AsDouble() > 0)
      RxMemoryData.FieldByName(base).SetAsFloat(RxMemoryData.FieldByName("ProdutoValorLiquido").AsFloat());
  };
  aplica(situacao.aliquotaPis, "AliquotaPis", "BaseCalculoPIS");
  aplica(situacao.aliquotaCofins, "AliquotaCofins", "BaseCalculoCofins");
}

const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SituacaoPisCofins&
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SituacaoPisCofinsEntrada(const std::string& codigo) {
  // The map is keyed by the code exactly as passed, so callers trim it first. A code without a row
  // is stored too, with the default values of SituacaoPisCofins, and is not queried again.
  if (auto achada = situacoesPisCofins_.find(codigo); achada != situacoesPisCofins_.end()) return achada->second;
  data::Query consulta;
  consulta.SQL.SetText(kSqlPisCofins);
  consulta.ParamByName("CODIGO").SetAsString(codigo);
  consulta.Open();
  SituacaoPisCofins situacao;
  if (!consulta.IsEmpty()) {
    situacao.existe = true;
    situacao.tributado = consulta.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger() == 1;
    situacao.aliquotaPis = consulta.FieldByName("ALIQUOTA_PIS").AsVariant();
    situacao.aliquotaCofins = consulta.FieldByName("ALIQUOTA_COFINS").AsVariant();
  }
  return situacoesPisCofins_[codigo] = situacao;
}

// Opens or locks the ICMS rate column according to the situation chosen. It does not wait for
// Confere, so it also acts while the document loads. For an NFe the column is always locked and
// the rate is left untouched; otherwise a situation whose type is not 1 sets the rate to 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange(data::Field& Sender) {
  TGridColumn* aliquota = cxGridDBBandedTableView1->ColumnByFieldName("AliquotaIcms");
  if (EspecieImportacao == "NFe") {
    aliquota->Editing = false;
    return;
  }
  const bool tributado = TipoTributacao(kSqlTipoIcms, Sender.AsString()) == "1";
  if (!tributado) RxMemoryData.FieldByName("AliquotaIcms").SetAsFloat(0);
  aliquota->Editing = tributado;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange(data::Field& Sender) {
  if (!Confere) return;
  // The check runs again before the column or the rate changes, so an unregistered code throws and
  // leaves both alone. The repeat is cheap, as RegistroExiste already holds the answer.
  RxMemoryDataIpiParaValidate(Sender);
  TGridColumn* aliquota = cxGridDBBandedTableView1->ColumnByFieldName("AliquotaIPI");
  if (EspecieImportacao == "NFe") {
    aliquota->Editing = false;
    return;
  }
  const bool tributado = TipoTributacao(kSqlTipoIpi, Sender.AsString()) == "1";
  if (!tributado) RxMemoryData.FieldByName("AliquotaIPI").SetAsFloat(0);
  aliquota->Editing = tributado;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(data::Field& Sender) {
  TGridColumn* pis = cxGridDBBandedTableView1->ColumnByFieldName("AliquotaPis");
  TGridColumn* cofins = cxGridDBBandedTableView1->ColumnByFieldName("AliquotaCofins");
  bool editaveis = false;
  if (EspecieImportacao != "NFe") {
    data::Query situacao;
    situacao.SQL.SetText(kSqlPisCofins);
    situacao.ParamByName("CODIGO").SetAsString(Trim(Sender.AsString()));
    situacao.Open();
    editaveis = !situacao.IsEmpty() && situacao.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger() == 1;
    // Outside an NFe, a situation that is unregistered or not taxed ends with both rates at 0,
    // replacing what the row held before.
    if (!editaveis) {
      RxMemoryData.FieldByName("AliquotaCofins").SetAsFloat(0);
      RxMemoryData.FieldByName("AliquotaPis").SetAsFloat(0);
    }
  }
  // Applied last so that this permission opens both columns in every case, an NFe included. It
  // affects only editing: rates set to 0 above stay 0 until the user types others.
  if (permiteAlterarAliqPISCOFINS) editaveis = true;
  pis->Editing = editaveis;
  cofins->Editing = editaveis;
}

// Allows a base reduction only with ICMS 020 or 070; an empty reduction passes with any code.
// Refusals do not use ErrorText or Error: the method shows its own message, clears the field and
// aborts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBBandedTableView1ReducaoIcmsPropertiesValidate(
    TObject* /*Sender*/, Variant& DisplayValue, std::string& /*ErrorText*/, bool& /*Error*/) {
  if (DisplayValue.IsNull() || Trim(DisplayValue.AsString()).empty()) return;
  std::string icms = Trim(RxMemoryData.FieldByName("IcmsPara").AsString());
  std::string mensagem;
  if (icms.empty()) {
    mensagem = "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!";
  } else {
    // A learned situation may be kept as a number ("20"): compared as the three-digit code.
    while (icms.size() < 3) icms.insert(icms.begin(), '0');
    if (icms == "020" || icms == "070") return;
    mensagem = "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  }
  // An import without a screen has nobody to answer a dialog, so the message travels in the
  // exception instead and the row is not altered here.
  if (ImportacaoSemTela) throw Exception(mensagem);
  MessageDlg(mensagem, mtError, {mbOK});
  // Clearing the field needs the row in edit or insert state; a row already in one of them must
  // not be switched again.
  if (RxMemoryData.State() != data::dsEdit && RxMemoryData.State() != data::dsInsert) RxMemoryData.Edit();
  RxMemoryData.FieldByName("ReducaoIcms").Clear();
  cxGridDBBandedTableView1->SetFocusedColumn(cxGridDBBandedTableView1->ColumnByFieldName("IcmsPara"));
  // Abort raises the silent exception, which stops the grid from accepting the typed value without
  // showing a second message.
  Abort();
}

}  // namespace korva::purchasing
