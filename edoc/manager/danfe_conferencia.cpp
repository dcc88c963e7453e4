#include "edoc/manager/danfe_conferencia.h"

namespace korva::edoc {

namespace {

constexpr const char* kSqlDanfeConferencia = R"(SELECT v.id_nota id_nota_fiscal,
       v.numero numero_documento,
       v.serie,
       v.chave_acesso,
       v.natop,
       v.tipo_documento,
       DECODE(v.tipo_documento, 0, 2, 1) tipo_nota,
       v.xnome_emit,
       v.xfant_emit,
       v.xlgr_emit || ', ' || v.nro_emit || ' - ' || v.xbairro_emit endereco_remetente,
       v.cep_emit || ' ' || v.xmun_emit || ' ' || v.uf_emit endereco_municipio,
       'FONE: ' || v.fone_emit fone_emitente,
       v.cnpj_emit cnpj_emitente,
       v.ie_emit,
       v.xnome_dest,
       v.cnpj_cpf_dest cnpj_cpf_destinatario,
       v.xlgr_dest || ', ' || v.nro_dest endereco_destinatario,
       v.xbairro_dest,
       v.cep_dest,
       v.xmun_dest,
       v.uf_dest,
       v.ie_dest,
       SUBSTR(v.dhemi, 1, 10) data_emissao_nota,
       SUBSTR(v.dhsaient, 1, 10) data_saida_entrada_nota,
       v.vbc,
       v.vicms,
       v.vbcst,
       v.vst,
       v.vprod,
       v.vfrete,
       v.vseg,
       v.vdesc,
       v.vipi,
       v.vnf,
       n.transp_razao_social,
       n.transp_cnpj_cpf,
       n.placa_veiculo,
       n.uf_veiculo,
       n.peso_bruto,
       n.peso_liquido,
       n.informacoes_complementares,
       n.situacao,
       NVL((SELECT p.nfe_tarja_cancelada FROM korva_nfe.parametros p WHERE p.codigo_empresa = n.codigo_empresa), 0)
         nfe_tarja_cancelada
  FROM korva_nfe.vw_nfe2 v, korva_nfe.nota_fiscal n
 WHERE v.id_nota IN (SELECT numero FROM korva.clausula_in WHERE chave = 5)
   AND n.id_nota_fiscal = v.id_nota
 ORDER BY v.id_nota)";

constexpr const char* kSqlDanfeConferenciaItem = R"(SELECT i.codigo_produto,
       i.descricao,
       i.ncm,
       i.cst_icms,
       i.cfop,
       i.unidade_medida,
       i.quantidade,
       i.valor_unitario,
       i.valor_total,
       i.base_icms,
       i.valor_icms,
       i.valor_ipi,
       i.aliquota_icms,
       i.aliquota_ipi
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
 ORDER BY i.numero_item, i.id_item_nota)";

constexpr const char* kSqlDanfeConferenciaFatura = R"(SELECT d.numero_duplicata ndup,
       d.data_vencimento,
       d.valor vdup
  FROM korva_nfe.duplicata_nota d
 WHERE d.id_nota_fiscal = :nota
   AND NVL(d.valor, 0) > 0
 ORDER BY d.data_vencimento, d.numero_duplicata)";

print::ReportFont Fonte(double tamanho, bool negrito = false) {
  print::ReportFont fonte;
  fonte.size = tamanho;
  fonte.bold = negrito;
  return fonte;
}

// A caption with its value under it, in a framed box.
void Caixa(print::ReportBand& banda, const std::string& nome, const std::string& titulo, const std::string& campo,
           double left, double top, double width) {
  banda.AddShape(nome + "Caixa", left, top, width, 9);
  banda.AddLabel(nome + "Titulo", titulo, left + 1, top + 0.5, width - 2, 3).Font = Fonte(6);
  banda.AddField(nome, campo, left + 1, top + 4, width - 2, 4).Font = Fonte(8);
}

}  // namespace

TDanfeConferencia::TDanfeConferencia(const std::string& documento, const std::string& logotipo) {
  Q_DanfeConferencia.Name = "Q_DanfeConferencia";
  Q_DanfeConferencia.SQL.SetText(kSqlDanfeConferencia);
  Q_DanfeConferenciaItem.Name = "Q_DanfeConferenciaItem";
  Q_DanfeConferenciaItem.SQL.SetText(kSqlDanfeConferenciaItem);
  Q_DanfeConferenciaFatura.Name = "Q_DanfeConferenciaFatura";
  Q_DanfeConferenciaFatura.SQL.SetText(kSqlDanfeConferenciaFatura);

  Relatorio.DocumentName = documento;
  Relatorio.Page.marginLeftMm = Relatorio.Page.marginRightMm = 6.35;
  Relatorio.Page.marginTopMm = Relatorio.Page.marginBottomMm = 6.35;
  Relatorio.DataSet = &Q_DanfeConferencia;
  MontaCabecalho(logotipo);
  MontaGrupo();
  MontaItens();
}

void TDanfeConferencia::MontaCabecalho(const std::string& logotipo) {
  print::ReportBand& banda = Relatorio.HeaderBand;
  banda.Height = 34;
  banda.AddImage(logotipo, 125, 0, 22, 15);
  banda.AddLabel("ppLabelDocumento", "Documento", 150, 0, 47, 5).Font = Fonte(12, true);
  banda.AddLabel("ppLabelPara", "para", 150, 5, 47, 5).Font = Fonte(12, true);
  banda.AddLabel("ppLabelConferencia", "Conferência", 150, 10, 47, 5).Font = Fonte(12, true);
  banda.AddField("XNOME_EMIT", "XNOME_EMIT", 0, 0, 123, 6).Font = Fonte(11, true);
  banda.AddField("XFANT_EMIT", "XFANT_EMIT", 0, 6, 123, 4).Font = Fonte(8);
  banda.AddField("ENDERECO_REMETENTE", "ENDERECO_REMETENTE", 0, 10, 123, 4).Font = Fonte(8);
  banda.AddField("ENDERECO_MUNICIPIO", "ENDERECO_MUNICIPIO", 0, 14, 123, 4).Font = Fonte(8);
  banda.AddField("FONE_EMITENTE", "FONE_EMITENTE", 0, 18, 123, 4).Font = Fonte(8);
  banda.AddLabel("ppLabelNumero", "No.", 150, 17, 10, 4).Font = Fonte(9, true);
  banda.AddField("NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", 160, 17, 37, 4).Font = Fonte(9, true);
  banda.AddLabel("ppLabelSerie", "Série:", 150, 21, 10, 4).Font = Fonte(9);
  banda.AddField("SERIE", "SERIE", 160, 21, 37, 4).Font = Fonte(9);
  banda.AddLabel("ppLabelSaida", "Saída: 1   Entrada: 2", 150, 25, 35, 4).Font = Fonte(8);
  banda.AddField("TIPO_NOTA", "TIPO_NOTA", 186, 25, 11, 4).Font = Fonte(8, true);
  banda.AddLabel("ppLabelChave", "Chave de acesso:", 0, 23, 30, 4).Font = Fonte(7);
  banda.AddField("CHAVE_ACESSO", "CHAVE_ACESSO", 30, 23, 115, 4).Font = Fonte(8);
  banda.AddLabel("ppLabelNatureza", "Natureza da operação:", 0, 28, 30, 4).Font = Fonte(7);
  banda.AddField("NATOP", "NATOP", 30, 28, 115, 4).Font = Fonte(8);
}

void TDanfeConferencia::MontaGrupo() {
  print::ReportGroup& grupo = Relatorio.AddGroup("ID_NOTA_FISCAL");
  grupo.NewPage = true;
  print::ReportBand& banda = grupo.Header;
  banda.Height = 82;
  banda.AddLabel("ppLabelDestinatario", "DESTINATÁRIO/REMETENTE", 0, 0, 100, 4).Font = Fonte(8, true);
  Caixa(banda, "XNOME_DEST", "NOME/RAZÃO SOCIAL", "XNOME_DEST", 0, 4, 120);
  Caixa(banda, "CNPJ_CPF_DESTINATARIO", "CNPJ/CPF", "CNPJ_CPF_DESTINATARIO", 120, 4, 45);
  Caixa(banda, "DATA_EMISSAO_NOTA", "DATA DA EMISSÃO", "DATA_EMISSAO_NOTA", 165, 4, 32);
  Caixa(banda, "ENDERECO_DESTINATARIO", "ENDEREÇO", "ENDERECO_DESTINATARIO", 0, 13, 95);
  Caixa(banda, "XBAIRRO_DEST", "BAIRRO/DISTRITO", "XBAIRRO_DEST", 95, 13, 50);
  Caixa(banda, "CEP_DEST", "CEP", "CEP_DEST", 145, 13, 20);
  Caixa(banda, "DATA_SAIDA_ENTRADA_NOTA", "DATA DA SAÍDA", "DATA_SAIDA_ENTRADA_NOTA", 165, 13, 32);
  Caixa(banda, "XMUN_DEST", "MUNICÍPIO", "XMUN_DEST", 0, 22, 95);
  Caixa(banda, "UF_DEST", "UF", "UF_DEST", 95, 22, 15);
  Caixa(banda, "IE_DEST", "INSCRIÇÃO ESTADUAL", "IE_DEST", 110, 22, 55);
  banda.AddLabel("ppLabelImposto", "CÁLCULO DO IMPOSTO", 0, 32, 100, 4).Font = Fonte(8, true);
  Caixa(banda, "VBC", "BASE DE CÁLCULO DO ICMS", "VBC", 0, 36, 40);
  Caixa(banda, "VICMS", "VALOR DO ICMS", "VICMS", 40, 36, 40);
  Caixa(banda, "VBCST", "BASE DE CÁLCULO ICMS ST", "VBCST", 80, 36, 40);
  Caixa(banda, "VST", "VALOR DO ICMS ST", "VST", 120, 36, 37);
  Caixa(banda, "VPROD", "VALOR TOTAL DOS PRODUTOS", "VPROD", 157, 36, 40);
  Caixa(banda, "VFRETE", "VALOR DO FRETE", "VFRETE", 0, 45, 40);
  Caixa(banda, "VSEG", "VALOR DO SEGURO", "VSEG", 40, 45, 40);
  Caixa(banda, "VDESC", "DESCONTO", "VDESC", 80, 45, 40);
  Caixa(banda, "VIPI", "VALOR DO IPI", "VIPI", 120, 45, 37);
  Caixa(banda, "VNF", "VALOR TOTAL DA NOTA", "VNF", 157, 45, 40);
  banda.AddLabel("ppLabelTransportador", "TRANSPORTADOR / VOLUMES TRANSPORTADOS", 0, 55, 120, 4).Font = Fonte(8, true);
  Caixa(banda, "TRANSP_RAZAO_SOCIAL", "RAZÃO SOCIAL", "TRANSP_RAZAO_SOCIAL", 0, 59, 80);
  Caixa(banda, "PLACA_VEICULO", "PLACA DO VEÍCULO", "PLACA_VEICULO", 80, 59, 30);
  Caixa(banda, "UF_VEICULO", "UF", "UF_VEICULO", 110, 59, 12);
  Caixa(banda, "TRANSP_CNPJ_CPF", "CNPJ/CPF", "TRANSP_CNPJ_CPF", 122, 59, 40);
  Caixa(banda, "PESO_BRUTO", "PESO BRUTO", "PESO_BRUTO", 162, 59, 35);
  banda.AddLabel("ppLabelFatura", "FATURA", 0, 69, 40, 4).Font = Fonte(8, true);
  print::ReportElement& fatura = banda.AddSubReport("SubFatura", 0, 73, 197);
  fatura.Child = std::make_unique<print::Report>();
  fatura.Child->DataSet = &Q_DanfeConferenciaFatura;
  fatura.Child->DetailBand.Height = 4;
  fatura.Child->DetailBand.AddField("NDUP", "NDUP", 0, 0, 40, 4).Font = Fonte(8);
  print::ReportElement& vencimento = fatura.Child->DetailBand.AddField("DATA_VENCIMENTO", "DATA_VENCIMENTO", 40, 0, 30, 4);
  vencimento.Font = Fonte(8);
  vencimento.DisplayFormat = "dd/mm/yyyy";
  print::ReportElement& valor = fatura.Child->DetailBand.AddField("VDUP", "VDUP", 70, 0, 30, 4);
  valor.Font = Fonte(8);
  valor.DisplayFormat = "#,0.00";
  valor.Alignment = print::Alignment::Right;
  banda.BeforePrint = [this](print::ReportBand&) {
    Q_DanfeConferenciaFatura.Close();
    Q_DanfeConferenciaFatura.ParamByName("nota").SetValue(Q_DanfeConferencia.FieldByName("ID_NOTA_FISCAL").AsVariant());
    Q_DanfeConferenciaFatura.Open();
  };

  print::ReportBand& rodape = grupo.Footer;
  rodape.Height = 24;
  rodape.AddLabel("ppLabelDados", "DADOS ADICIONAIS", 0, 2, 100, 4).Font = Fonte(8, true);
  rodape.AddLabel("ppLabelInformacoes", "INFORMAÇÕES COMPLEMENTARES", 0, 6, 120, 3).Font = Fonte(6);
  print::ReportElement& informacoes = rodape.AddMemo("INFORMACOES_COMPLEMENTARES", 0, 9, 197, 4);
  informacoes.FieldName = "INFORMACOES_COMPLEMENTARES";
  informacoes.Font = Fonte(8);
}

void TDanfeConferencia::MontaItens() {
  print::ReportBand& banda = Relatorio.DetailBand;
  banda.Height = 6;
  print::ReportElement& itens = banda.AddSubReport("SubItens", 0, 0, 197);
  itens.Child = std::make_unique<print::Report>();
  print::Report& sub = *itens.Child;
  sub.DataSet = &Q_DanfeConferenciaItem;
  sub.TitleBand.Height = 5;
  const struct {
    const char* campo;
    const char* titulo;
    double left, width;
    const char* formato;
  } colunas[] = {
      {"CODIGO_PRODUTO", "CÓDIGO", 0, 18, ""},     {"DESCRICAO", "DESCRIÇÃO", 18, 55, ""},
      {"NCM", "NCM/SH", 73, 15, ""},               {"CST_ICMS", "CST", 88, 8, ""},
      {"CFOP", "CFOP", 96, 9, ""},                 {"UNIDADE_MEDIDA", "UN", 105, 7, ""},
      {"QUANTIDADE", "QUANT.", 112, 15, "#,0.0000"}, {"VALOR_UNITARIO", "V. UNIT.", 127, 16, "#,0.0000"},
      {"VALOR_TOTAL", "V. TOTAL", 143, 16, "#,0.00"}, {"VALOR_ICMS", "V. ICMS", 159, 14, "#,0.00"},
      {"VALOR_IPI", "V. IPI", 173, 12, "#,0.00"},    {"ALIQUOTA_ICMS", "% ICMS", 185, 12, "#,0.00"},
  };
  sub.DetailBand.Height = 4;
  for (const auto& coluna : colunas) {
    sub.TitleBand.AddLabel(std::string("Titulo") + coluna.campo, coluna.titulo, coluna.left, 0, coluna.width, 4).Font =
        Fonte(6, true);
    print::ReportElement& campo = sub.DetailBand.AddField(coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 4);
    campo.Font = Fonte(7);
    campo.DisplayFormat = coluna.formato;
    if (*coluna.formato) campo.Alignment = print::Alignment::Right;
  }
  banda.BeforePrint = [this](print::ReportBand&) {
    Q_DanfeConferenciaItem.Close();
    Q_DanfeConferenciaItem.ParamByName("id_nota_fiscal").SetValue(Q_DanfeConferencia.FieldByName("ID_NOTA_FISCAL").AsVariant());
    Q_DanfeConferenciaItem.Open();
  };
}

void TDanfeConferencia::Legendas(const std::string& linha1, const std::string& linha2, const std::string& linha3) {
  Relatorio.FindElement("ppLabelDocumento")->Caption = linha1;
  Relatorio.FindElement("ppLabelPara")->Caption = linha2;
  Relatorio.FindElement("ppLabelConferencia")->Caption = linha3;
}

bool TDanfeConferencia::Reabre() {
  Q_DanfeConferencia.Close();
  Q_DanfeConferencia.Open();
  return !Q_DanfeConferencia.IsEmpty();
}

}  // namespace korva::edoc
