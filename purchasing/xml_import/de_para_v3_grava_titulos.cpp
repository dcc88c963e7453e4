/*
 * Tests the titles grid against the document total, then turns each grid row into a payable of the
 * new invoice. The test only reads; the write looks up the values shared by all rows once, then
 * walks the grid by due date and either links an existing advance title or inserts a new one. Both
 * paths end in the cost procedure, which needs the title's key. Nothing here commits: a refusal is
 * an exception raised possibly after earlier rows were written, so the caller's transaction has to
 * undo them.
 */
#include "purchasing/xml_import/de_para_v3_grava_titulos.h"

#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// One due-date parameter fills both DATA_VENCIMENTO_ORIGINAL and DATA_VENCIMENTO, so a new title
// starts with the two equal; charges, discounts and the paid value start at zero.
constexpr const char* kSqlTituloPagar = R"(BEGIN
  INSERT INTO KORVA_FIN.TITULO_PAGAR
    (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
     NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA,
     JUROS_MORA, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,
     SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL)
  VALUES
    (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,
     :NUMERO_TITULO, 0, 0, 0, 0, 0, 0, 0, 0,
     0, :SEQUENCIAL_ESPECIE_TITULO, 'M', :CODIGO_EMPRESA, :CODIGO_INDICE, '.',
     :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL);
END;)";

// The sum without GROUP BY returns one row even when nothing matches, and NVL makes it 0, so the
// caller can read a number without testing for null.
constexpr const char* kSqlValorPago = R"(SELECT /*PRG #1754*/ NVL(SUM(V.VALOR_PAGO), 0) VALOR_PAGO
  FROM KORVA_MAT.VENCIMENTOS_NOTA V, KORVA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)";

constexpr const char* kSqlCustoTitulo = R"(BEGIN
  KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR);
END;)";

// The approval follows the cost distribution and runs between the two replication-mode calls. NVL
// lets a title with a null SITUACAO_APROVACAO be approved, since a plain <> would not match null.
constexpr const char* kSqlCustoTituloAprovado = R"(BEGIN
  KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR);
  KORVA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE KORVA_FIN.TITULO_PAGAR
     SET SITUACAO_APROVACAO = 'A'
   WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
     AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';
  KORVA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;)";

// An amount to the cent, halves to the even cent, as the titles and the total are compared.
double Centavos(double valor) { return static_cast<double>(Round(valor * 100)) / 100; }

// A missing row and a null column both come back as Null, so callers cannot tell them apart by the
// result.
Variant Primeiro(const std::string& sql, const char* parametro, const Variant& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

// The titles grid in due-date order for as long as the save reads it.
class OrdemVencimento {
 public:
  explicit OrdemVencimento(data::MemoryDataSet& titulos) : titulos_(titulos), anterior_(titulos.IndexFieldNames()) {
    // Passing through the empty order makes the next assignment a change even when the grid
    // already stood on DataVencimento.
    titulos_.SetIndexFieldNames("");
    titulos_.SetIndexFieldNames("DataVencimento");
  }
  // Runs also when the loop leaves by an exception, so the screen gets its own order back after a
  // refused title.
  ~OrdemVencimento() { titulos_.SetIndexFieldNames(anterior_); }

 private:
  data::MemoryDataSet& titulos_;
  std::string anterior_;
};

}  // namespace

void TesteTotalTitulos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  if (!titulos.Active() || titulos.IsEmpty()) return;
  double soma = 0;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) soma += titulos.FieldByName("Valor").AsFloat();
  const Variant total = NumeroXml(Trim(tela.ValorTotal));
  // Both sides are brought to the cent first, since a floating sum such as 33.33 + 33.33 + 33.34
  // may miss 100 by a tiny fraction. An empty total counts as 0.
  if (Centavos(soma) != Centavos(total.IsNullOrEmpty() ? 0 : total.AsDouble()))
    throw Exception("Valor dos Títulos não confere com os itens da nota.");
}

void GravaTitulosImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  if (!titulos.Active() || titulos.IsEmpty()) return;
  const Variant especie = Primeiro(
      "SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      "CODIGO_EMPRESA", Variant(tela.CodigoEmpresa));
  // Read from the header row, which must therefore be written before the titles.
  const Variant indice = Primeiro(
      "SELECT CODIGO_INDICE FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
      "SEQUENCIAL_NOTA_ENTRADA", Variant(nota));
  data::Query cobranca;
  cobranca.Name = "Q_ParametroCobranca";
  cobranca.SQL.SetText(
      "SELECT CODIGO_EMPRESA_LOCAL FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA WHERE USUARIO = TRIM(USER) "
      "AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
  cobranca.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela.CodigoEmpresa);
  cobranca.Open();
  // The user's own collection place for the company, else the company's default for payables,
  // else the company itself.
  Variant empresaLocal =
      cobranca.IsEmpty() ? Variant::Null() : cobranca.FieldByName("CODIGO_EMPRESA_LOCAL").AsVariant();
  // The fallbacks depend on the user's row being missing; a row found with an empty
  // CODIGO_EMPRESA_LOCAL keeps that empty value.
  if (cobranca.IsEmpty())
    empresaLocal = Primeiro(
        "SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "CODIGO_EMPRESA", Variant(tela.CodigoEmpresa));
  if (cobranca.IsEmpty() && empresaLocal.IsNullOrEmpty()) empresaLocal = Variant(tela.CodigoEmpresa);

  // Must be set before the loop, because the position in this order numbers the new titles.
  OrdemVencimento ordem(titulos);
  int k = 0;
  for (titulos.First(); !titulos.Eof(); titulos.Next(), ++k) {
    const double fornecedor = titulos.FieldByName("Fornecedor").AsFloat();
    const Variant entidade =
        BuscaValor("korva_mat.fornecedor", "id_entidade", "codigo_fornecedor", "", Variant(fornecedor));
    // A supplier without an entity is tested as entity 0.
    if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble()) == 0)
      throw Exception(
          " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    Variant titulo;
    // An empty or non-numeric Adiantamento counts as 0 and takes the path of a new title.
    if (StrToIntDef(titulos.FieldByName("Adiantamento").AsString(), 0) == 1) {
      titulo = titulos.FieldByName("SequencialTitulo").AsVariant();
      data::Query vincula;
      vincula.SQL.SetText(
          "UPDATE KORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "
          "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
      vincula.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
      vincula.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
      vincula.ExecSQL();
      // Summed again for each advance, after its link is written, and over the whole invoice
      // rather than this title alone. With a total of 1000, paid 1000 passes and 1000.01 stops the
      // save.
      const double pago = Primeiro(kSqlValorPago, "SEQUENCIAL_NOTA_ENTRADA", Variant(nota)).AsDouble();
      if (pago == 0 && tela.nValotTotalNF == 0)
        throw Exception("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
      if (pago > tela.nValotTotalNF)
        throw Exception(
            "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da "
            "nota!");
    } else {
      // The key is drawn before the insert because the cost procedure below needs it too.
      titulo = Variant(ProximoValorSequencia("korva_fin.SQ_TITULO_PAGAR"));
      data::Query insere;
      insere.Name = "Q_TituloPagar";
      insere.SQL.SetText(kSqlTituloPagar);
      insere.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
      insere.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor);
      insere.ParamByName("DATA_EMISSAO").SetAsDateTime(tela.edt_Data->Date());
      insere.ParamByName("DATA_VENCIMENTO").SetValue(titulos.FieldByName("DataVencimento").AsVariant());
      // The amount as the grid shows it, to the cent.
      insere.ParamByName("VALOR").SetAsFloat(SimpleRoundTo(titulos.FieldByName("Valor").AsFloat()));
      // The counter also advances on advance titles, so for note 123 the rows new, advance, new
      // give 123-1 and 123-3.
      insere.ParamByName("NUMERO_TITULO").SetAsString(tela.NumeroNota + "-" + IntToStr(k + 1));
      insere.ParamByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
      insere.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela.CodigoEmpresa);
      insere.ParamByName("CODIGO_INDICE").SetValue(indice);
      insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
      insere.ParamByName("CODIGO_EMPRESA_LOCAL").SetValue(empresaLocal);
      insere.ExecSQL();
    }
    data::Query custo;
    // Both blocks take the same two parameters, so the binding below serves either; an advance
    // title marked as approved goes through the approval too.
    custo.SQL.SetText(titulos.FieldByName("Aprovado").AsString() == "1" ? kSqlCustoTituloAprovado : kSqlCustoTitulo);
    custo.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    custo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
    custo.ExecSQL();
  }
}

}  // namespace korva::purchasing
