// The item form's boxes as a clerk reads them: the product, the warehouse and the values on top,
// the taxation group with the CFOP and the credit of PIS/COFINS, the stock group with the average
// cost, and each tax page's boxes row by row, each with its caption. The boxes are built where
// their handlers are; this places them and names them.
#include "frame/forms/disposicao_campos.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"

namespace korva::purchasing {

void TF_Nota_Entrada_Detalhe_Item_Novo::dispoeCampos() {
  // The product, the remittance note, the supplier's code and the direct application side by
  // side: the remittance note's box is shown only where the company records returns.
  pnlLinhaProduto = Add<TPanel>("pnlLinhaProduto", pnlItem);
  DBTextNomeMaterial = Add<TDBText>("DBTextNomeMaterial", pnlCodigoProduto);
  DBTextNomeMaterial->SetDataSource(&detalhe_.DS_Item_Entrada);
  DBTextNomeMaterial->SetDataField("NOME_MATERIAL");
  DispoeCampos(*this, *pnlCodigoProduto, {{"Código Produto", {CODIGO_MATERIAL, b_fornecedor, DBTextNomeMaterial}}});
  DispoeCampos(*this, *pnlNotaSaida, {{"Nota Remessa", {edtNotaRemessa, btnNotaRemessa}}});
  DispoeCampos(*this, *pnlFabricante, {{"Código Fabricante", {Edit1}}});
  for (TPanel* painel : {pnlCodigoProduto, pnlNotaSaida, pnlFabricante, pnlAplicacaoDireta}) {
    painel->Align = alLeft;
    painel->SetParent(pnlLinhaProduto);
  }
  pnlCodigoProduto->Width = 560;
  pnlNotaSaida->Width = 230;
  pnlFabricante->Width = 280;
  pnlAplicacaoDireta->Width = 140;
  // The descriptions beside the codes are read, never typed: the switch of the panels between
  // typing and looking (HabilitaControles) leaves them so.
  for (TDBEdit* descricao : {NOME_ALMOXARIFADO, DESCRICAO_NATUREZA_OPERACAO, descricao_Base_credito,
                             descricao_tipo_credito, DESCRICAO_SITUACAO_TRIBUTARIA, DESCRICAO_SITUACAO_IPI,
                             descricao_situacao_pis_cofins, DESC_CST_OBS_ICMS, DBEditDescCategoria, DBEditDescMarca,
                             DBEditDescModelo, DBEditDescObjetoCusto, DBEditDescAgregado, DBEditDescLocal}) {
    descricao->Enabled = false;
    descricao->TabStop = false;
  }
  lblUnidadeCompra = Add<TLabel>("lblUnidadeCompra", pnlItem);
  lblUnidadeCompra->Caption = "Unidade";
  lblUnidadeCompra->FocusControl = DBLookupComboBox1;
  DispoeCampos(*this, *pnlItem,
               {{"", {pnlLinhaProduto}},
                {"Almoxarifado", {CODIGO_ALMOXARIFADO, b_almoxarifado, NOME_ALMOXARIFADO}},
                {"Quantidade Caixas / Peças", {DBEdit19}},
                {"Quantidade Compra", {DBEdit13, lblUnidadeCompra, DBLookupComboBox1}},
                {"Quantidade Estoque", {DBTxtQdtEstoque}},
                {"Valor Unitário", {DBEdit3}},
                {"Valor Total", {DBEdit14}},
                {"Valor IPI", {DBEdit15}},
                {"Frete", {DBEdit46}},
                {"", {cbNaoConsideraDesconto}},
                {"", {pnlDesconto, gbEstoque}}});
  DispoeCampos(*this, *pnlDesconto, {{"Desconto (%)", {DBEdit12}}, {"Valor Desconto", {DBEdit17}}});

  // The taxation group: the CFOP, then the PIS/COFINS credit's base and type.
  DispoeCampos(*this, *pnlTributacao,
               {{"CFOP", {DBEdit18, b_cfop, DESCRICAO_NATUREZA_OPERACAO}},
                {"Base Crédito PIS/COFINS", {DBEdit49, b_base_credito, descricao_Base_credito}},
                {"Tipo Crédito PIS/COFINS", {DBEdit50, b_tipo_credito, descricao_tipo_credito}},
                {"", {btnVisualizaRegrasImpostos}}});
  // The stock group: the average unit cost before its credit boxes.
  DispoeCampos(*this, *gbEstoque,
               {{"Custo Médio Unitário", {DBEdit10}}, {"", {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}}});

  // ICMS: the situation, the rate and base with the tax, the relief, the rate difference and
  // the figures printed in the books' observation.
  DispoeCampos(*this, *tsICMS,
               {{"CST", {DBEdit20, b_STributaria, DESCRICAO_SITUACAO_TRIBUTARIA}},
                {"Alíquota", {ICMS}},
                {"Aliquota Redução", {REDUCAO_ICMS}},
                {"Base Cálculo", {BASE_CALCULO_ICMS}},
                {"", {chkLiberadaBaseICMS}},
                {"Valor Imposto", {VALOR_ICMS_NFE}},
                {"", {chkLiberadoICMS}},
                {"ICMS Diferido", {ICMS_DIFERIDO}},
                {"ICMS Destacado Nota", {Edt_ValorIcmsDestacadoNfe}},
                {"Alíq. Desoneração", {Edt_AliquotaDesoneracao}},
                {"Valor Desoneração", {Edt_ValorDesoneracao}},
                {"", {chkLiberadaValorDesoneracao}},
                {"Alíquota Estado Origem", {Edt_AliquotaEstadoOrigem}},
                {"Alíquota ICMS Interno", {ALIQUOTA_ICMS_INTERNO}},
                {"Base Diferencial", {DBEditBASEDIFERENCIAL}},
                {"", {CKLIBERABASEDIF}},
                {"Diferencial de Alíquota", {DBEdit45}},
                {"Valor Diferencial", {DBEditValorDifal}},
                {"", {dbCheckImprimeObsLivros}},
                {"CST Nota", {DBEditCSTOBS, b_cst_obsicms, DESC_CST_OBS_ICMS}},
                {"Alíquota Nota", {DBEditObsAliq}},
                {"Redução Nota", {DBEditObsAliqRed}},
                {"Base Cálculo Nota", {DBEditObsBase}},
                {"Valor ICMS Nota", {DBEditObsValor}}});

  // ICMS ST with and without the credit's use.
  gbSTComCredito = Add<TGroupBox>("gbSTComCredito", tsICMSST);
  gbSTComCredito->Caption = "Aproveitamento de Crédito";
  DispoeCampos(*this, *gbSTComCredito,
               {{"Base Cálculo", {BASE_CALCULO_ICMS_ST}},
                {"Alíquota", {ALIQUOTA_ICMS_ST}},
                {"Aliquota Redução", {ALIQUOTA_REDUCAO_ICMS_ST}},
                {"Valor Imposto", {VALOR_ICMS_ST}}});
  gbSTSemCredito = Add<TGroupBox>("gbSTSemCredito", tsICMSST);
  gbSTSemCredito->Caption = "Sem Aproveitamento de Crédito";
  DispoeCampos(*this, *gbSTSemCredito,
               {{"Formato", {cbFormatoICMSSTRetido}},
                {"Base Cálculo", {BASE_CALCULO_ICMS_ST_RETIDO}},
                {"Alíquota", {ALIQUOTA_ICMS_ST_RETIDO}},
                {"Aliquota Redução", {ALIQUOTA_RED_ICMS_ST_RETIDO}},
                {"Valor Imposto", {VALOR_ICMS_ST_RETIDO}}});

  // The asset of the item: its description, category, brand and model, its cost object.
  DispoeCampos(*this, *tsGeralBem,
               {{"", {lblCodigoBemInicial, DBEdit34}},
                {"", {lblCodigoBem, DBEditCodigoBem, b_CodigoBem}},
                {"Descrição", {DBEditDescricaoBem}},
                {"Complemento", {DBMemoComplementoBem}},
                {"", {pnlCategoriaBem}},
                {"Objeto Custo", {DBEdit23, SpeedButton7, DBEditDescObjetoCusto}},
                {"", {pnlCiap}}});
  DispoeCampos(*this, *pnlCategoriaBem,
               {{"Categoria", {DBEdit22, SpeedButton3, DBEditDescCategoria}},
                {"Marca", {DBEdit25, B_Marca, DBEditDescMarca}},
                {"Modelo", {DBEdit24, SpeedButton4, DBEditDescModelo}}});
  DispoeCampos(*this, *pnlDepreciacao,
               {{"Taxa Depreciação (%)", {DBEdit31}},
                {"Vida Útil", {DBEditVidaUtil}},
                {"Base Depreciação", {DBEditBaseDepreciacao}},
                {"", {lblAcumulada, DBEditAcumulada}}});
  DispoeCampos(*this, *tsAgregado, {{"Agregado", {DBEdit35, SpeedButton9, DBEditDescAgregado}}});
  DispoeCampos(*this, *tsLocalBem,
               {{"Local", {DBEdit28, SpeedButton5, DBEditDescLocal}},
                {"Responsável", {DBEdit33, SpeedButton6}},
                {"Observação", {DBMemoObservacaoLocal}}});

  DispoeCampos(*this, *tsIPI,
               {{"Sit. Tributária", {DBEdit38, SpeedButton11, DESCRICAO_SITUACAO_IPI}},
                {"Alíquota", {IPI}},
                {"Base Cálculo", {DBEdit47}},
                {"Valor Imposto", {VALOR_IPI_NFE}},
                {"", {chkLiberadoIPI}}});
  DispoeCampos(*this, *tsPISCOFINS,
               {{"CST", {DBEdit51, b_sit_pis_cofins, descricao_situacao_pis_cofins}},
                {"Base PIS", {DBEdit52}},
                {"Alíquota PIS", {ALIQUOTA_PERCENTUAL_PIS}},
                {"Valor PIS", {VALOR_PIS_NFE}},
                {"", {chkLiberadoPIS}},
                {"Base COFINS", {Edt_BaseCalculoCofins}},
                {"Alíquota COFINS", {ALIQUOTA_PERCENTUAL_COFINS}},
                {"Valor COFINS", {VALOR_COFINS_NFE}},
                {"", {chkLiberadoCOFINS}},
                {"Crédito Presumido", {CREDITO_PRESUMIDO_PIS_COFINS}}});
  DispoeCampos(*this, *tsISS,
               {{"Base Cálculo", {DBEdit58}},
                {"Alíquota", {DBEdit59}},
                {"Valor Imposto", {VALOR_ISS}},
                {"", {chkLiberadoISS}}});
  DispoeCampos(*this, *tsIVA,
               {{"Rubro", {DBEditRubro, B_Rubro}},
                {"Base Cálculo", {DBEditBaseIVA}},
                {"Alíquota", {DBEditAliquotaIVA}},
                {"Valor IVA", {DBEditImpostoIVA}},
                {"Inciso", {DBEditInciso}},
                {"Casilla", {DBEditCaixa}}});
}

}  // namespace korva::purchasing
