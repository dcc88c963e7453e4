// The freight of the order detail (tab "&Fretes"): the NF-e freight modality, proposed from the
// client's own modality or the company's default, and the freight charged to the client, which only
// a modality paid by the sender allows.
#include "frame/korva_lookups.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

namespace {

// The client's own modality first (PADRAO 1 with the client's charge switch), then the others,
// the company's default among them marked PADRAO 1; modalities 3 and 4 only with an NF-e layout of
// version 4 or later.
constexpr const char* kSqlModalidadePadrao =
    "SELECT /*PRG# 270*/ X.CODIGO_MODALIDADE_FRETE, X.DESC_MODALIDADE, X.PADRAO, X.COBRAR_FRETE_VENDA FROM (\n"
    "  SELECT M.CODIGO CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,\n"
    "         DECODE(M.CODIGO, P.FRETE_PADRAO, 1, 0) PADRAO, 0 COBRAR_FRETE_VENDA\n"
    "    FROM korva_fis.modalidade_frete_nfe M, korva_ven.parametros P, korva_fin.cliente C\n"
    "   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "     AND M.CODIGO <> NVL(C.CODIGO_MODALIDADE_FRETE, -1)\n"
    "     AND (M.CODIGO NOT IN (3, 4) OR TO_NUMBER(SUBSTR(NVL(P.VERSAO_XML_NFE, '0'), 1, 1)) >= 4)\n"
    "  UNION ALL\n"
    "  SELECT M.CODIGO, SUBSTR(M.CODIGO || ' - ' || M.DESCRICAO, 1, 120), 1, NVL(C.COBRAR_FRETE_VENDA, 0)\n"
    "    FROM korva_fis.modalidade_frete_nfe M, korva_ven.parametros P, korva_fin.cliente C\n"
    "   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "     AND M.CODIGO = C.CODIGO_MODALIDADE_FRETE\n"
    "     AND (M.CODIGO NOT IN (3, 4) OR TO_NUMBER(SUBSTR(NVL(P.VERSAO_XML_NFE, '0'), 1, 1)) >= 4)\n"
    ") X\n"
    " ORDER BY X.PADRAO DESC, X.CODIGO_MODALIDADE_FRETE";

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiFrete() {
  Q_ModalidadePadrao.SQL.SetText(kSqlModalidadePadrao);
  DS_ModalidadePadrao.SetDataSet(&Q_ModalidadePadrao);
  chkCobrarFrete->SetDataSource(&DS_MainTable);
  chkCobrarFrete->SetValueChecked("1");
  chkCobrarFrete->SetValueUnchecked("0");
  chkCobrarFrete->SetDataField("COBRAR_FRETE_VENDA");
  chkCobrarFrete->OnClick = [this](TObject* s) { cxDBCheckBox1PropertiesChange(s); };
  dblkModalidadeFrete = Add<TDBLookupComboBox>("dblkModalidadeFrete", Tab_Fretes);
  dblkModalidadeFrete->SetDataSource(&DS_MainTable);
  dblkModalidadeFrete->SetDataField("CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->ListSource = &DS_ModalidadePadrao;
  dblkModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  dblkModalidadeFrete->ListField = "DESC_MODALIDADE";
  dblkModalidadeFrete->OnChange = [this](TObject* s) { dblkModalidadeFreteCloseUp(s); };
}

void TF_DigitacaoPedidoDetalhe::aplicaModalidadeFretePadrao() {
  data::Field& cliente = Campo("CODIGO_CLIENTE");
  Q_ModalidadePadrao.Close();
  Q_ModalidadePadrao.ParamByName("CODIGO_CLIENTE").SetValue(cliente.IsNull() ? Variant(0) : cliente.AsVariant());
  Q_ModalidadePadrao.ParamByName("CODIGO_EMPRESA").SetValue(Variant(Lista.cabecalho.EmpresaSelecionada()));
  Q_ModalidadePadrao.Open();
  if (MainTable->State() != data::dsInsert || Q_ModalidadePadrao.IsEmpty()) return;
  Q_ModalidadePadrao.First();
  dblkModalidadeFrete->SetKeyValue(Q_ModalidadePadrao.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant());
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  if (chkCobrarFrete->Enabled && Q_ModalidadePadrao.FieldByName("COBRAR_FRETE_VENDA").AsInteger() == 1) {
    Campo("COBRAR_FRETE_VENDA").SetAsInteger(1);
    chkCobrarFrete->DataChange();
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
  }
}

// A modality not paid by the sender (other than 0 and 3) charges no freight to the client.
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TObject* /*Sender*/) {
  const Variant modalidade = dblkModalidadeFrete->KeyValue();
  const bool doRemetente = modalidade.IsNullOrEmpty() || modalidade.AsDouble() == 0 || modalidade.AsDouble() == 3;
  const bool editando = MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert;
  if (!doRemetente) {
    if (editando && Campo("COBRAR_FRETE_VENDA").AsInteger() != 0) Campo("COBRAR_FRETE_VENDA").SetAsInteger(0);
    chkCobrarFrete->DataChange();
    chkCobrarFrete->Enabled = false;
  } else if (Campo("FECHADO").AsInteger() == 0) {
    chkCobrarFrete->Enabled = true;
  }
  cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

// The freight value is typed only while the freight is charged to the client of an open order.
void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TObject* /*Sender*/) {
  const bool cobra = Campo("COBRAR_FRETE_VENDA").AsInteger() == 1;
  const bool editando = MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert;
  if (!cobra) {
    edtValorFrete->ReadOnly = true;
    edtValorFrete->Color = clBtnFace;
    if (editando && Campo("VALOR_FRETE").AsFloat() > 0) Campo("VALOR_FRETE").SetAsFloat(0);
  } else if (Campo("FECHADO").AsInteger() == 0) {
    edtValorFrete->ReadOnly = false;
    edtValorFrete->Color = clWhite;
  }
}

}  // namespace korva
