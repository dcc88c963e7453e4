// The purchase orders of the XML import screen: the supplier's open orders are searched and
// listed (Memo_OrdemCompra mirrors the list as year/number), and every grid line's material is
// re-read with the warehouse and direct application the listed orders give it; a directly
// applied line gets its cost distribution proposed from the orders' purchase requests.
#include <string>

#include "frame/search/pesquisa_global.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/de_para_v3_ordens.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The index factor of an order on the entry date, 1 when the index has no value or 0.
#define KORVA_FATOR_INDICE                                                                          \
  "NVL(DECODE(KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA), 0, 1,"                        \
  " KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA)), 1)"

// The suppliers sharing the emitter's CNPJ or head office.
#define KORVA_FORNECEDOR_DO_EMITENTE                                                                \
  "(F.CGC = :CNPJ"                                                                                  \
  " OR F.CGC_MATRIZ IN (SELECT G.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR G WHERE G.CGC = :CNPJ)"       \
  " OR F.CGC IN (SELECT G.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR G WHERE G.CGC = :CNPJ)"              \
  " OR F.CGC_MATRIZ = :CNPJ)"

// The company's orders of the supplier that were sent, approved, not closed by hand and still
// wait for an approved item.
constexpr const char* kSqlPesquisaOrdens =
    "SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
    "       O.NUMERO_ORDEM \"Documento\",\n"
    "       O.DATA_EMISSAO \"Data\",\n"
    "       DECODE(O.NUMERO_PROCESSO_COMPRA, NULL, NULL,\n"
    "              O.ANO_PROCESSO_COMPRA || '/' || O.NUMERO_PROCESSO_COMPRA) \"Processo Compra\",\n"
    "       O.PREVISAO_ENTREGA \"Previsão Entrega\",\n"
    "       TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
    "       O.VALOR_TOTAL * " KORVA_FATOR_INDICE " \"Valor\",\n"
    "       (SELECT SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0)) * NVL(I.VALOR_UNITARIO, 0))\n"
    "          FROM KORVA_MAT.ITEM_COMPRA I\n"
    "         WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * " KORVA_FATOR_INDICE " \"Vr.Pendente\",\n"
    "       X.DESCRICAO \"Índice\",\n"
    "       O.VALOR_TOTAL \"Valor Índice\"\n"
    "  FROM KORVA_MAT.ORDEM_COMPRA O\n"
    " INNER JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN KORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
    " WHERE O.ENVIADA = 1\n"
    "   AND O.DATA_BAIXA IS NULL\n"
    "   AND O.APROVADO = 'S'\n"
    "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_COMPRA I\n"
    "                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                  AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)\n"
    "                  AND I.APROVADO = 1)\n"
    "   AND " KORVA_FORNECEDOR_DO_EMITENTE "\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

// The chosen order by its document (or its year/number) among the company's orders of the
// supplier, with the payment terms of its quotation, else of its payment forms.
constexpr const char* kSqlOrdemEscolhida =
    "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,\n"
    "       SUBSTR(NVL(P.DESCRICAO, KORVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,\n"
    "                                                                                   O.ANO_ORDEM_COMPRA)),\n"
    "              1, 40) PRAZO_PAGAMENTO\n"
    "  FROM KORVA_MAT.ORDEM_COMPRA O\n"
    " INNER JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN KORVA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO_COMPRA = O.ANO_PROCESSO_COMPRA\n"
    "                                      AND C.NUMERO_PROCESSO_COMPRA = O.NUMERO_PROCESSO_COMPRA\n"
    "  LEFT JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR Q ON Q.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA\n"
    "                                                 AND Q.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA P\n"
    "         ON P.ID_CONDICAO_PAGAMENTO_COMPRA = Q.ID_CONDICAO_PAGAMENTO_COMPRA\n"
    " WHERE (TRIM(O.NUMERO_ORDEM) = :ORDEM OR O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :ORDEM)\n"
    "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND " KORVA_FORNECEDOR_DO_EMITENTE "\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

#undef KORVA_FATOR_INDICE
#undef KORVA_FORNECEDOR_DO_EMITENTE

constexpr const char* kSqlOrdemDireta = R"(SELECT O.DIRETA
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/))";

// Direct orders: the order items' application ('A' direct, 'E' stock, else the material's) and
// the material's warehouse when it is one of the company's.
constexpr const char* kSqlAplicacaoOrdemDireta = R"(SELECT DECODE(I.TIPO_APLICACAO, 'A', 1, 'E', 0, M.APLICACAO_DIRETA) APLICACAO_DIRETA,
       A.CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.ORDEM_COMPRA O
 INNER JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
 INNER JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 INNER JOIN KORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
                                     AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/)
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Other orders: the purchase request of each order item (type 2 is for direct application) and
// the warehouse it asks for, each falling back to the material's own.
constexpr const char* kSqlAplicacaoSolicitacao = R"(SELECT CASE WHEN S.ID_SOLICITACAO_COMPRA IS NULL THEN M.APLICACAO_DIRETA
            WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,
       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.ITEM_COMPRA I
 INNER JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
 WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/)
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY I.ID_ITEM_COMPRA)";

// Without orders: the material's warehouse when it is one of the company's; otherwise the
// company's lowest warehouse holding stock of the material; the material's own when neither.
constexpr const char* kSqlAlmoxarifadoMaterial = R"(SELECT NVL((SELECT A.CODIGO_ALMOXARIFADO
                FROM KORVA_MAT.V_ALMOXARIFADO A
               WHERE A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO_MATERIAL
                 AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA),
            NVL((SELECT MIN(A.CODIGO_ALMOXARIFADO)
                   FROM KORVA_MAT.V_ALMOXARIFADO A, KORVA_MAT.ESTOQUE E
                  WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                    AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL
                    AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA), :ALMOXARIFADO_MATERIAL)) CODIGO_ALMOXARIFADO
  FROM DUAL)";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject* /*Sender*/) {
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  pesquisa.Width = 750;
  pesquisa.Query.Close();
  pesquisa.Query.SQL.SetText(kSqlPesquisaOrdens);
  pesquisa.Query.ParamByName("CNPJ").SetAsString(CNPJEmitente);
  pesquisa.Query.ParamByName("DATA_ENTRADA").SetAsDateTime(DateOf(edt_Data->Date()));
  pesquisa.Query.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  pesquisa.ResultField = 2;
  pesquisa.WordSearch = false;
  const Variant documento = pesquisa.Open();
  if (documento.IsNullOrEmpty()) return;

  data::Query ordem;
  ordem.Name = "Q_OrdemCompra";
  ordem.SQL.SetText(kSqlOrdemEscolhida);
  ordem.ParamByName("ORDEM").SetAsString(Trim(documento.AsString()));
  ordem.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  ordem.ParamByName("CNPJ").SetAsString(CNPJEmitente);
  ordem.Open();
  if (!ordem.IsEmpty()) {
    RxMemoryOrdemCompra.Append();
    for (const char* campo : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
      RxMemoryOrdemCompra.FieldByName(campo).SetValue(ordem.FieldByName(campo).AsVariant());
    RxMemoryOrdemCompra.Post();
  }
  atualizaItensOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject* /*Sender*/) {
  if (RxMemoryOrdemCompra.IsEmpty()) return;
  if (MessageDlg("Confirma exclusão do registro selecionado?", mtConfirmation, mbYesNo) != mrYes) return;
  RxMemoryOrdemCompra.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost(data::DataSet& /*DataSet*/) {
  atualizaMemoOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete(data::DataSet& /*DataSet*/) {
  atualizaMemoOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra() {
  Memo_OrdemCompra->Lines.Clear();
  data::MemoryDataSet& ordens = RxMemoryOrdemCompra;
  const data::Bookmark atual = ordens.GetBookmark();
  for (ordens.First(); !ordens.Eof(); ordens.Next())
    Memo_OrdemCompra->Lines.Add(ordens.FieldByName("ANO_ORDEM_COMPRA").AsString() + "/" +
                                ordens.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
  if (ordens.BookmarkValid(atual)) ordens.GotoBookmark(atual);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
  const std::vector<std::string> ordens = OrdensListadas(*this);
  // No order listed: the list is IN (NULL), which no order matches.
  if (ordens.empty()) {
    ordemCompraDireta = 0;
    return;
  }
  data::Query direta;
  PreparaComOrdens(direta, kSqlOrdemDireta, ordens);
  direta.Open();
  ordemCompraDireta = !direta.IsEmpty() && direta.FieldByName("DIRETA").AsInteger() == 1 ? 1 : 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirConsultasOrdens() {
  Q_AlmoxarifadoMaterial.SQL.SetText(kSqlAlmoxarifadoMaterial);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoAplicacaoDireta(const std::string& material) {
  // The material's own warehouse and application, as completaMaterialLinha read them with it.
  const Variant almoxarifadoMaterial = almoxarifadoMaterial_;
  const int aplicacaoMaterial = aplicacaoMaterial_;
  const std::vector<std::string> ordens = OrdensListadas(*this);
  // Without orders the lookup is the form's own, kept prepared; with them its text lists them.
  data::Query porOrdens;
  data::Query& busca = ordens.empty() ? Q_AlmoxarifadoMaterial : porOrdens;
  Variant almoxarifado = Variant(0);
  int aplicacao = 0;
  if (ordens.empty()) {
    busca.ParamByName("ALMOXARIFADO_MATERIAL").SetValue(almoxarifadoMaterial);
    busca.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    aplicacao = aplicacaoMaterial;
  } else {
    PreparaComOrdens(busca, ordemCompraDireta == 1 ? kSqlAplicacaoOrdemDireta : kSqlAplicacaoSolicitacao, ordens);
    if (ordemCompraDireta == 1) busca.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  }
  busca.ParamByName("CODIGO_MATERIAL").SetAsString(material);
  if (ordens.empty()) AbreConsulta(busca);
  else busca.Open();
  if (!busca.IsEmpty()) {
    almoxarifado = busca.FieldByName("CODIGO_ALMOXARIFADO").AsVariant();
    if (!ordens.empty()) aplicacao = busca.FieldByName("APLICACAO_DIRETA").AsInteger();
  } else if (!ordens.empty() && ordemCompraDireta != 1) {
    // The material is in none of the orders' items: its own warehouse and application.
    almoxarifado = almoxarifadoMaterial;
    aplicacao = aplicacaoMaterial;
  }
  if (!EmEdicao(RxMemoryData)) RxMemoryData.Edit();
  RxMemoryData.FieldByName("CodigoAlmoxarifado").SetAsFloat(almoxarifado.IsNullOrEmpty() ? 0 : almoxarifado.AsDouble());
  RxMemoryData.FieldByName("AplicacaoDireta").SetAsInteger(aplicacao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaItensOrdemCompra() {
  data::MemoryDataSet& grade = RxMemoryData;
  if (grade.IsEmpty() || Trim(grade.FieldByName("ProdutoPara").AsString()).empty()) return;
  const data::Bookmark atual = grade.GetBookmark();
  for (grade.First(); !grade.Eof(); grade.Next()) {
    if (Trim(grade.FieldByName("ProdutoPara").AsString()).empty()) continue;
    grade.Edit();
    if (!completaMaterialLinha()) {
      if (ImportacaoSemTela) throw Exception("Material não existe ou está bloqueado!");
      MessageBox("Material não existe ou está bloqueado!", "Material", MB_OK | MB_ICONINFORMATION);
      grade.Post();
      continue;
    }
    const std::string material = Trim(grade.FieldByName("ProdutoPara").AsString());
    verificaOrdemCompraDireta();
    AlmoxarifadoAplicacaoDireta(material);
    AtualizaFatorConversao(material, grade.FieldByName("UnidadeMedida").AsString());
    grade.Post();
    if (grade.FieldByName("AplicacaoDireta").AsInteger() == 1) geraDistribuicaoOrdemCompra(StrToFloatDef(material, 0));
  }
  if (grade.BookmarkValid(atual)) grade.GotoBookmark(atual);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoOrdemCompra(double produto) {
  const std::string material = FloatToStr(produto);
  materialDistribuicao_ = material;
  RxMDistribuicaoCusto.SetFiltered(false);
  RxMDistribuicaoCusto.SetFiltered(true);
  if (!RxMDistribuicaoCusto.IsEmpty()) return;
  DistribuiLinhaPelasOrdens(*this, material, false);
}

}  // namespace korva::purchasing
