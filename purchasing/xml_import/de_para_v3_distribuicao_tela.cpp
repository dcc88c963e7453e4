// The import screen's cost distribution ("Distribuição Financeira") and related documents as the
// user sees them: the distribution rows of the current grid line's product, their buttons, the
// account and cost-object searches and checks, the check before a row is posted, and the related
// documents without an inbound invoice drawn in red.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The account of the screen's company or of a company the screen's company is a branch of.
constexpr const char* kSqlContaContabil = R"(SELECT C.DESCRICAO
  FROM KORVA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

// The cost objects of an account (by its code) of the screen's company or of its head company.
constexpr const char* kSqlObjetosDaConta = R"(SELECT COUNT(*) QUANTIDADE
  FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O, KORVA_FIS.CONTA_CONTABIL C
 WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
   AND C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

// A code read as an integer, 0 when it is not one.
int Inteiro(const std::string& texto) { return StrToIntDef(Trim(texto), 0); }

// A number for a search statement: only digits (and a sign) reach the text of the statement.
std::string Numero(double valor) { return FloatToStr(valor); }

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosDistribuicao() {
  RxMDistribuicaoCusto.AfterOpen = [this](data::DataSet& dataSet) { RxMDistribuicaoCustoAfterOpen(dataSet); };
  RxMDistribuicaoCusto.BeforePost = [this](data::DataSet& dataSet) { RxMDistribuicaoCustoBeforePost(dataSet); };
  RxMDistribuicaoCusto.OnFilterRecord = [this](data::DataSet& dataSet, bool& accept) {
    RxMDistribuicaoCustoFilterRecord(dataSet, accept);
  };
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").OnChange = [this](data::Field& campo) {
    RxMDistribuicaoCustoCodigoContaContabilChange(campo);
  };
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").OnChange = [this](data::Field& campo) {
    RxMDistribuicaoCustoCodigoObjetoCustoChange(campo);
  };
  RxMemoryData.AfterScroll = [this](data::DataSet&) { RxMemoryDataAfterScroll(); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll() {
  // The group shows for the items applied directly and hides for the others: hidden, it keeps its
  // room, so that moving through the items moves nothing on the screen.
  GBDistribuicao->KeepsRoomHidden = true;
  if (RxMemoryData.IsEmpty()) {
    GBDistribuicao->Visible = false;
    return;
  }
  MostraDistribuicao(Trim(RxMemoryData.FieldByName("ProdutoPara").AsString()),
                     RxMemoryData.FieldByName("AplicacaoDireta").AsInteger() == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraDistribuicao(const std::string& material, bool mostra) {
  if (mostra) {
    materialDistribuicao_ = material;
    RxMDistribuicaoCusto.SetFiltered(false);
    RxMDistribuicaoCusto.SetFiltered(true);
  }
  GBDistribuicao->KeepsRoomHidden = true;
  GBDistribuicao->Visible = mostra;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoFilterRecord(data::DataSet& DataSet, bool& Accept) {
  Accept = Inteiro(DataSet.FieldByName("ProdutoPara").AsString()) == Inteiro(materialDistribuicao_);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("Valor").DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost(data::DataSet& DataSet) {
  if (DataSet.FieldByName("Valor").AsFloat() != 0) return;
  if (DataSet.FieldByName("CodigoContaContabil").AsFloat() > 0) throw Exception("É necessário informar o Valor! ");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(data::Field& Sender) {
  if (Trim(Sender.AsString()).empty()) return;
  data::Query conta;
  conta.Name = "Q_ContaContabil";
  conta.SQL.SetText(kSqlContaContabil);
  conta.ParamByName("CONTA").SetAsFloat(Sender.AsFloat());
  conta.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  conta.Open();
  if (conta.IsEmpty()) throw Exception("Conta Contábil não existe!");
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("ContaContabil").SetAsString(conta.FieldByName("DESCRICAO").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(data::Field& Sender) {
  const std::string codigo = Trim(Sender.AsString());
  if (codigo.empty()) return;
  const Variant descricao =
      BuscaValor("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", Variant(codigo));
  if (descricao.IsNull()) throw Exception("Objeto de Custo não existe!");
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("ObjetoCusto").SetAsString(descricao.AsString());
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::abrePesquisaGlobal(
    const std::string& sql, int colunaPadrao, const std::vector<std::pair<std::string, Variant>>& valores) {
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 1, colunaPadrao, 3, pgWordSearch, "", valores);
  return escolha.IsNullOrEmpty() ? std::string() : escolha.AsString();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SqlContasDistribuicao() {
  const std::string material =
      Numero(StrToFloatDef(Trim(RxMemoryData.FieldByName("ProdutoPara").AsString()), 0));
  // The material's group, by its family and group.
  const std::string grupo = R"(KORVA_MAT.MATERIAL M, KORVA_MAT.GRUPO G
                WHERE M.CODIGO_MATERIAL = )" + material + R"(
                  AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                  AND G.CODIGO_GRUPO = M.CODIGO_GRUPO)";
  return R"(SELECT E.CODIGO_EMPENHO "Conta Contábil", E.DESCRICAO "Descrição"
  FROM KORVA_GER.EMPENHO E, KORVA_GER.GRUPO_EMPENHO GE
 WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND E.ATIVO = 1
   AND GE.TIPO IN ('D', 'I')
   AND (EXISTS (SELECT 1 FROM )" + grupo + R"(
                  AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0
                  AND G.CODIGO_EMPENHO = E.CODIGO_EMPENHO)
        OR EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO O, )" + grupo + R"(
                  AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0
                  AND G.CODIGO_EMPENHO IS NULL
                  AND O.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                  AND O.CODIGO_GRUPO = M.CODIGO_GRUPO
                  AND O.CODIGO_EMPENHO = E.CODIGO_EMPENHO)
        OR EXISTS (SELECT 1 FROM )" + grupo + R"(
                  AND G.PERMITE_TODAS_CONTAS_CONSUMO = 1))
 ORDER BY 2)";
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SqlObjetosCustoDistribuicao() {
  std::string sql = R"(SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM KORVA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
   AND EXISTS (SELECT 1 FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, KORVA_RH.FUNCIONARIO F
                WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
                  AND F.ID_FUNCIONARIO = OCF.ID_FUNCIONARIO
                  AND F.USERNAME = USER))";
  const bool linha = RxMDistribuicaoCusto.Active() && !RxMDistribuicaoCusto.IsEmpty();
  const double conta = linha ? RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").AsFloat() : 0;
  data::Query objetos;
  objetos.Name = "Q_ContaContabil";
  objetos.SQL.SetText(kSqlObjetosDaConta);
  objetos.ParamByName("CONTA").SetAsFloat(conta);
  objetos.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  objetos.Open();
  if (objetos.FieldByName("QUANTIDADE").AsInteger() > 1)
    sql += R"(
   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO
                                   FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, KORVA_FIS.CONTA_CONTABIL C
                                  WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
                                    AND C.CONTA = )" + Numero(conta) + R"(
                                    AND (C.CODIGO_EMPRESA = )" + Numero(CodigoEmpresa) + R"(
                                         OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                                                  WHERE F.CODIGO_EMPRESA_FILIAL = )" +
           Numero(CodigoEmpresa) + ")))";
  return sql + "\n ORDER BY 1";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TObject* /*Sender*/) {
  RxMDistribuicaoCusto.Append();
  RxMDistribuicaoCusto.FieldByName("Valor").SetAsFloat(0);
  RxMDistribuicaoCusto.FieldByName("id_item").SetValue(RxMemoryData.FieldByName("id_item").AsVariant());
  RxMDistribuicaoCusto.FieldByName("ProdutoPara").SetAsString(RxMemoryData.FieldByName("ProdutoPara").AsString());
  RxMDistribuicaoCusto.FieldByName("CodigoAlmoxarifado")
      .SetValue(RxMemoryData.FieldByName("CodigoAlmoxarifado").AsVariant());
  RxMDistribuicaoCusto.Post();
  if (cxGridDBDistribuicaoFinanceira->CanFocus()) cxGridDBDistribuicaoFinanceira->SetFocus();
  cxGridDBDistribuicaoFinanceira->SetFocusedColumn(
      cxGridDBDistribuicaoFinanceira->ColumnByFieldName("CodigoContaContabil"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TObject* /*Sender*/) {
  if (RxMDistribuicaoCusto.Active() && !RxMDistribuicaoCusto.IsEmpty()) RxMDistribuicaoCusto.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject* /*Sender*/,
                                                                                               int /*AButtonIndex*/) {
  const std::string conta = abrePesquisaGlobal(SqlContasDistribuicao(), 2);
  if (conta.empty()) return;
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").SetAsString(conta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject* /*Sender*/,
                                                                                          int /*AButtonIndex*/) {
  const std::string objeto = abrePesquisaGlobal(SqlObjetosCustoDistribuicao(), 2);
  if (objeto.empty()) return;
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").SetAsString(objeto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBDistribuicaoFinanceiraKeyDown(TObject* /*Sender*/, Word& Key,
                                                                                    TShiftState /*Shift*/) {
  if (Key != VK_F3) return;
  TGridColumn* coluna = cxGridDBDistribuicaoFinanceira->FocusedColumn();
  if (coluna != nullptr && coluna->FieldName == "CodigoContaContabil")
    cxGrid5DBCodigoContaContabilPropertiesButtonClick(coluna, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                              TCellStyle& Style) {
  if (EspecieImportacao != "CTe") return;
  if (VarToStr(Sender->RecordValue(Cell.RecordIndex, "NotaEntradaNaoEncontrada")) != "1") return;
  Style.Font.Color = clRed;
  pnlDocRefNaoEncontrado->Visible = true;
}

}  // namespace korva::purchasing
