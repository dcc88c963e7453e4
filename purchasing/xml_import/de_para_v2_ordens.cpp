// The second-generation XML import screen's purchase orders, cost distribution and payables as
// the user edits them: the order search that adds an order to Memo_OrdemCompra and the clear
// button, the distribution drawn from the orders' purchase requisitions for an item of direct
// application, the checks of a distribution row's account, cost object and amount, and the
// payables of a CT-e rebuilt at the category exit with the check of a title's supplier. Every
// refusal is a message box that names the document (nNF) and stops the action.
#include <string>

#include "frame/search/pesquisa_global.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/de_para_v3_ordens.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"

namespace korva::purchasing {

namespace {

// The index factor of an order on the entry date, 1 when the index has no value or 0.
#define KORVA_FATOR_INDICE_V2                                                                       \
  "NVL(DECODE(KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA), 0, 1,"                        \
  " KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA)), 1)"

// The company's orders that were sent, approved, not closed by hand, kept in an index and still
// wait for an approved item of a grouped material, of a supplier of the emitter's group (same
// CNPJ or head office).
constexpr const char* kSqlPesquisaOrdens =
    "SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
    "       O.NUMERO_ORDEM \"Documento\",\n"
    "       O.DATA_EMISSAO \"Data\",\n"
    "       SUBSTR(DECODE(O.NUMERO_PROCESSO_COMPRA, NULL, NULL,\n"
    "                     O.ANO_PROCESSO_COMPRA || '/' || O.NUMERO_PROCESSO_COMPRA), 1, 12) \"Processo Compra\",\n"
    "       O.PREVISAO_ENTREGA \"Previsão Entrega\",\n"
    "       TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
    "       TO_CHAR(O.VALOR_TOTAL * " KORVA_FATOR_INDICE_V2 ", '999G999G999G999D99') \"Valor\",\n"
    "       TO_CHAR((SELECT SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0)) * NVL(I.VALOR_UNITARIO, 0))\n"
    "                  FROM KORVA_MAT.ITEM_COMPRA I\n"
    "                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * " KORVA_FATOR_INDICE_V2
    ", '999G999G999G999D99') \"Vr.Pendente\",\n"
    "       X.DESCRICAO \"Índice\",\n"
    "       TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\"\n"
    "  FROM KORVA_MAT.ORDEM_COMPRA O\n"
    " INNER JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    " INNER JOIN KORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
    " WHERE O.ENVIADA = 1\n"
    "   AND O.APROVADO = 'S'\n"
    "   AND O.DATA_BAIXA IS NULL\n"
    "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_COMPRA I, KORVA_MAT.MATERIAL M, KORVA_MAT.GRUPO G\n"
    "                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                  AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "                  AND I.APROVADO = 1\n"
    "                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)\n"
    "                  AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "                  AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
    "                  AND G.CODIGO_GRUPO = M.CODIGO_GRUPO)\n"
    "   AND (F.CGC = :CNPJ\n"
    "        OR F.CGC_MATRIZ IN (SELECT E.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR E WHERE E.CGC = :CNPJ)\n"
    "        OR F.CGC IN (SELECT E.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR E WHERE E.CGC = :CNPJ)\n"
    "        OR F.CGC_MATRIZ = :CNPJ)\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

#undef KORVA_FATOR_INDICE_V2

// The account of the screen's company or of a branch of it.
constexpr const char* kSqlContaContabil = R"(SELECT C.DESCRICAO
  FROM KORVA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosOrdensV2() {
  B_OrdemCompra->OnClick = [this](TObject* sender) { B_OrdemCompraClick(sender); };
  B_LimpaOC->OnClick = [this](TObject* sender) { B_LimpaOCClick(sender); };
  B_LimpaOC->Hint = "Limpar";
  B_LimpaOC->ShowHint = true;
  RxMDistribuicaoCusto.BeforePost = [this](data::DataSet& dataSet) { RxMDistribuicaoCustoBeforePost(dataSet); };
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").OnChange = [this](data::Field& campo) {
    RxMDistribuicaoCustoCodigoContaContabilChange(campo);
  };
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").OnChange = [this](data::Field& campo) {
    RxMDistribuicaoCustoCodigoObjetoCustoChange(campo);
  };
  RxMTitulos.FieldByName("Fornecedor").OnChange = [this](data::Field& campo) { RxMTitulosfornecedorChange(campo); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TObject* /*Sender*/) {
  const Variant documento = PesquisaOrdemCompra(2);
  if (documento.IsNull()) return;
  Memo_OrdemCompra->Lines.Add(documento.AsString());
  atualizaItensMapeados();
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PesquisaOrdemCompra(int coluna) {
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  pesquisa.Width = 750;
  pesquisa.Query.Close();
  pesquisa.Query.SQL.SetText(kSqlPesquisaOrdens);
  pesquisa.Query.ParamByName("CNPJ").SetAsString(CNPJEmitente);
  pesquisa.Query.ParamByName("DATA_ENTRADA").SetAsDateTime(DateOf(edt_Data->Date()));
  pesquisa.Query.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  pesquisa.ResultField = coluna;
  pesquisa.WordSearch = false;
  return pesquisa.Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TObject* /*Sender*/) { Memo_OrdemCompra->Lines.Clear(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoOrdemCompra() {
  RxMDistribuicaoCusto.SetFiltered(false);
  if (!RxMDistribuicaoCusto.IsEmpty() || Trim(Memo_OrdemCompra->Lines.Text()).empty()) return;
  GeraDistribuicaoOrdemCompra(*this, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::distribuiCustoItemOrdemCompra(const std::string& material) {
  MostraDistribuicao(material, true);
  // A distribution is never drawn twice: the user's rows, or those drawn before, stay.
  if (!RxMDistribuicaoCusto.IsEmpty()) return;
  DistribuiLinhaPelasOrdens(*this, material, false, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost(data::DataSet& DataSet) {
  if (DataSet.FieldByName("Valor").AsFloat() != 0) return;
  if (DataSet.FieldByName("CodigoContaContabil").AsFloat() > 0) AvisaEPara("É necessário informar o Valor! ", mtError);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(data::Field& Sender) {
  if (Trim(Sender.AsString()).empty()) return;
  data::Query conta;
  conta.Name = "Q_ContaContabil";
  conta.SQL.SetText(kSqlContaContabil);
  conta.ParamByName("CONTA").SetAsFloat(Sender.AsFloat());
  conta.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  conta.Open();
  if (conta.IsEmpty())
    AvisaEPara(nNF + " - Conta Contábil não existe!", "Distribuição de Custo", MB_ICONINFORMATION);
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("ContaContabil").SetAsString(conta.FieldByName("DESCRICAO").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(data::Field& Sender) {
  const std::string codigo = Trim(Sender.AsString());
  if (codigo.empty()) return;
  data::Query objeto;
  objeto.SQL.SetText("SELECT DESCRICAO FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO");
  objeto.ParamByName("CODIGO_OBJETO_CUSTO").SetAsString(codigo);
  objeto.Open();
  if (objeto.IsEmpty())
    AvisaEPara(nNF + " - Objeto de Custo não existe!", "Distribuição de Custo", MB_ICONINFORMATION);
  if (!EmEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("ObjetoCusto").SetAsString(objeto.FieldByName("DESCRICAO").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos() { GeraTitulosAutomaticos(true); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange(data::Field& Sender) {
  if (!Confere || Sender.IsNull() || Trim(Sender.AsString()).empty()) return;
  data::Query fornecedor;
  fornecedor.SQL.SetText("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  fornecedor.ParamByName("CODIGO_FORNECEDOR").SetValue(Sender.AsVariant());
  fornecedor.Open();
  if (fornecedor.IsEmpty()) AvisaEPara(nNF + " - Fornecedor não existe!", "Títulos", MB_ICONINFORMATION);
  if (RxMTitulos.State() == data::dsBrowse) RxMTitulos.Edit();
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(fornecedor.FieldByName("RAZAO_SOCIAL").AsString());
}

}  // namespace korva::purchasing
