// The second-generation XML import screen: the mapping grid's pickers, the CFOP list rule, the
// CFOP direction check, the checks of the typed or picked tax codes, and when the rate columns
// may be typed in.
#include <string>

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"

namespace korva::purchasing {

namespace {

// Offers the codes a grid cell may take and checks what the user puts there. The CFOP picker and
// the CFOP check share one list, built from the first digit of the document's own CFOP or, failing
// that, from the states of supplier and company. The validation handlers act only while Confere is
// on and refuse a code by leaving through AvisaEPara, which does not return. The change handlers
// then set the rates and lock or open their columns according to EspecieImportacao and the code's
// taxation type. They all work on the current row of RxMemoryData, so the dataset must stand on
// the row concerned.
constexpr const char* kSqlMateriaisComOrdem = R"(SELECT M.CODIGO_MATERIAL "Código",
       SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra",
       M.NOME "Descrição"
  FROM KORVA_MAT.V_MATERIAL M, KORVA_MAT.ITEM_COMPRA I, KORVA_MAT.ORDEM_COMPRA O
 WHERE I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
   AND M.SITUACAO = 'D'
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT C.CARACTER FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 97)
UNION ALL
SELECT M.CODIGO_MATERIAL, NULL, M.NOME
  FROM KORVA_MAT.V_MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 2, 1)";

constexpr const char* kSqlMateriais = R"(SELECT M.CODIGO_MATERIAL "Código", M.NOME "Descrição"
  FROM KORVA_MAT.V_MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 1)";

// The entry natures whose code begins with `digito`.
std::string NaturezasComecandoPor(char digito) {
  // The digit is joined into the statement as text; defineRegraCfop passes only the literals 1, 2
  // and 3.
  return std::string(R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E'
   AND SUBSTR(TO_CHAR(N.CODIGO_NATUREZA_OPERACAO), 1, 1) = ')") +
         digito + "'";
}

// The first character of a code written as a number ("0" for an empty or unreadable code).
char PrimeiroDigito(const std::string& codigo) {
  // Going through a number drops blanks and leading zeros: " 5102" gives '5' and "0512" also gives
  // '5'.
  return IntToStr(StrToIntDef(Trim(codigo), 0))[0];
}

// The text values a statement's first column gives.
bool ContemCodigo(const std::string& sql, const std::string& codigo) {
  // Runs the same statement the picker shows and compares trimmed texts, so a typed code is
  // accepted when the picker would list it.
  data::Query lista;
  lista.SQL.SetText(sql);
  lista.Open();
  for (; !lista.Eof(); lista.Next())
    if (Trim(lista.Fields(0).AsString()) == Trim(codigo)) return true;
  return false;
}

// The statement must have a :CODIGO parameter; the code is bound to it trimmed.
bool Existe(const char* sql, const std::string& codigo) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CODIGO").SetAsString(Trim(codigo));
  query.Open();
  return !query.IsEmpty();
}

// The taxation type of a code ("" when the code is not registered).
std::string TipoTributacao(const char* sql, const std::string& codigo) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CODIGO").SetAsString(Trim(codigo));
  query.Open();
  // An unregistered code gives an empty text, which differs from "1", so the change handlers treat
  // it as not taxed.
  return query.IsEmpty() ? std::string() : Trim(query.Fields(0).AsString());
}

constexpr const char* kSqlTipoIcms =
    "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO";
constexpr const char* kSqlTipoIpi =
    "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO "
    "AND OPERACAO = 'E'";
constexpr const char* kSqlTipoPisCofins =
    "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = "
    ":CODIGO";

// A field of blanks counts as empty. The validation handlers let empty fields pass, so a cell can
// be cleared; the save is what demands the codes.
bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

}  // namespace

// Puts the document's identification before the message and, like AvisaEPara, does not return to
// the handler that called it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MensagemLinha(const std::string& texto, const std::string& titulo) {
  AvisaEPara(nNF + " - " + texto, titulo, MB_ICONINFORMATION);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(const std::string& lista) {
  return abrePesquisaGlobal(lista, 2);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaCampoGrid(int tipo) {
  switch (tipo) {
    case 0: {
      // Without orders in the memo the plain list of materials is enough.
      if (Trim(Memo_OrdemCompra->Lines.Text()).empty()) return abrePesquisa(kSqlMateriais);
      // The orders of the memo go through the IN-list scratch table, never into the statement.
      LimpaClausulaIn(97);
      for (int i = 0; i < Memo_OrdemCompra->Lines.Count(); ++i)
        if (!Trim(Memo_OrdemCompra->Lines[i]).empty()) InsereClausulaIn(97, Variant(Trim(Memo_OrdemCompra->Lines[i])));
      // Materials of the listed orders come first, because the general rows have a null order and
      // Oracle sorts nulls last. A material on an order therefore appears again further down
      // without it.
      return abrePesquisa(kSqlMateriaisComOrdem);
    }
    case 1: return abrePesquisa(ListaCfop());
    // The shipment notes of the newer categories are no kind of this screen.
    case 10: return "";
    // The situations, warehouses, suppliers, units, accounts and cost objects are the third
    // generation's lists.
    default: return TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaCampoGrid(tipo);
  }
}

// Turns the supplier's outgoing direction into the entry one: 5 becomes 1, 6 becomes 2 and 7
// becomes 3, so a document CFOP of 6102 offers the natures beginning with 2. For other digits only
// the flag is reset and the statement keeps its former text, so the flag must be tested before the
// statement is used.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::defineRegraCfop() {
  switch (PrimeiroDigito(RxMemoryData.FieldByName("CfopDe").AsString())) {
    case '5':
      ExisteRegraNFE = true;
      SQLRegraCFOPNFE = NaturezasComecandoPor('1');
      break;
    case '6':
      ExisteRegraNFE = true;
      SQLRegraCFOPNFE = NaturezasComecandoPor('2');
      break;
    case '7':
      ExisteRegraNFE = true;
      SQLRegraCFOPNFE = NaturezasComecandoPor('3');
      break;
    default: ExisteRegraNFE = false;
  }
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ListaCfop() {
  data::Query fornecedor;
  fornecedor.SQL.SetText("SELECT F.UF FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC");
  fornecedor.ParamByName("CGC").SetAsString(CNPJEmitente);
  fornecedor.Open();
  defineRegraCfop();
  // The document's CFOP decides whenever it begins with 5, 6 or 7; the comparison of states below
  // serves the remaining cases.
  if (ExisteRegraNFE) return SQLRegraCFOPNFE;
  const std::string ufEmpresa =
      BuscaValor("korva_fis.empresa", "UF", "CODIGO_EMPRESA", "", Variant(CodigoEmpresa)).AsString();
  // A supplier that is not found counts as outside the state and gets the "FE" natures.
  const bool dentro = !fornecedor.IsEmpty() && fornecedor.FieldByName("UF").AsString() == ufEmpresa;
  return std::string(R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E'
   AND N.TIPO_NATUREZA = ')") +
         (dentro ? "DE" : "FE") + "'";
}

// The CFOP validation calls this for a refused code, and the save calls it for each row that is
// not grouped. A document CFOP that begins with none of the three digits is not checked.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaDirecaoCfop() {
  const std::string para = RxMemoryData.FieldByName("CfopPara").AsString();
  const char* uso = nullptr;
  char exigido = 0;
  switch (PrimeiroDigito(RxMemoryData.FieldByName("CfopDe").AsString())) {
    case '5': exigido = '1', uso = "Dentro do Estado"; break;
    case '6': exigido = '2', uso = "Fora do Estado"; break;
    case '7': exigido = '3', uso = "em Exportação"; break;
    default: return;
  }
  // With 6102 in the document, 2102 passes and 1102 is refused as not "Fora do Estado". An empty
  // code reads as '0' and is refused too.
  if (PrimeiroDigito(para) == exigido) return;
  AvisaEPara("O CFOP informado " + para +
                 " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização " +
                 uso + "! Por favor, verifique!",
             mtWarning);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  // A code outside the list gets the more exact message first. With 5102 in the document, 2102
  // stops in the direction check, while an unregistered code beginning with 1 passes it and
  // reaches the general message.
  if (ContemCodigo(ListaCfop(), Sender.AsString())) return;
  // The field already holds the value being stored: the direction check reads it.
  validaDirecaoCfop();
  AvisaEPara("CFOP Inválido, ou não cadastrado!", mtWarning);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
              Sender.AsString()))
    MensagemLinha("ICMS inválido.", "ICMS");
}

// Only codes registered for entry operations are accepted, so an IPI code that exists just for
// other operations is refused.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'",
              Sender.AsString()))
    MensagemLinha("IPI inválido.", "IPI");
}

// One code stands for both PIS and COFINS, so a single check covers the two.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO "
              "AND OPERACAO = 'E'",
              Sender.AsString()))
    MensagemLinha("PIS/Cofins inválido.", "PIS/COFINS");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TravaAliquotas(std::initializer_list<const char*> campos, bool travadas) {
  // Editing belongs to the column and not to a row, so the latest call decides for the whole grid.
  // It governs typing only: the handlers still write the rate fields themselves.
  for (const char* campo : campos) cxGridDBBandedTableView1->ColumnByFieldName(campo)->Editing = !travadas;
}

// For an NF-e the rate stays as it is and cannot be typed over. For a CT-e the column opens when
// the code's taxation type is "1"; otherwise the rate becomes 0 and the column is locked.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange(data::Field& Sender) {
  if (EspecieImportacao == "NFe") return TravaAliquotas({"AliquotaIcms"}, true);
  const bool tributado = TipoTributacao(kSqlTipoIcms, Sender.AsString()) == "1";
  if (!tributado) RxMemoryData.FieldByName("AliquotaIcms").SetAsFloat(0);
  TravaAliquotas({"AliquotaIcms"}, !tributado);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange(data::Field& Sender) {
  // While Confere is off, neither the rate nor the column's lock is touched.
  if (!Confere) return;
  if (EspecieImportacao == "NFe") return TravaAliquotas({"AliquotaIPI"}, true);
  const bool tributado = TipoTributacao(kSqlTipoIpi, Sender.AsString()) == "1";
  if (!tributado) RxMemoryData.FieldByName("AliquotaIPI").SetAsFloat(0);
  TravaAliquotas({"AliquotaIPI"}, !tributado);
}

// The single PIS/COFINS code governs two rates, which are therefore zeroed, locked and opened
// together.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange(data::Field& Sender) {
  if (EspecieImportacao == "NFe") return TravaAliquotas({"AliquotaPis", "AliquotaCofins"}, true);
  const bool tributado = TipoTributacao(kSqlTipoPisCofins, Sender.AsString()) == "1";
  if (!tributado) {
    RxMemoryData.FieldByName("AliquotaPis").SetAsFloat(0);
    RxMemoryData.FieldByName("AliquotaCofins").SetAsFloat(0);
  }
  TravaAliquotas({"AliquotaPis", "AliquotaCofins"}, !tributado);
}

}  // namespace korva::purchasing
