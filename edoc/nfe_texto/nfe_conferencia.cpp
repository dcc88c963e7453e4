// The NF-e run's conference report: the notes of IN-list 2 laid out for checking, one note per
// group starting its own page, A4 portrait with margins of 6.35 mm.
#include "edoc/nfe_texto/f_nfe.h"

namespace korva::edoc {

namespace {

// Size and weight are all that vary in this report, so the other font properties keep the defaults
// of ReportFont.
print::ReportFont Fonte(double tamanho, bool negrito = false) {
  print::ReportFont fonte;
  fonte.size = tamanho;
  fonte.bold = negrito;
  return fonte;
}

// One framed value on the note's page. campo serves twice, as the data set field to print and as
// the stem of the element names, so it has to match a column alias of kSqlRelatorio, and a second
// box for the same field in one band would repeat those names.
struct TCaixa {
  const char* campo;
  const char* titulo;
  double left, top, width;
  const char* formato = "";
};

// Each box: a frame, its caption and the field's value under it.
void Caixas(print::ReportBand& banda, std::initializer_list<TCaixa> caixas) {
  for (const TCaixa& caixa : caixas) {
    const std::string nome = caixa.campo;
    // Frames are 9 high and the rows of boxes sit 9 apart (4, 13, 22, 31), so neighbouring rows
    // share an edge. Another height here needs new top values in the lists of MontaRelatorio.
    banda.AddShape(nome + "Caixa", caixa.left, caixa.top, caixa.width, 9);
    // Caption and value are inset by 1 on both sides, hence width - 2: a UF box of 12 leaves 10
    // for text. Of the frame's 9, the caption takes 0.5 to 3.5 and the value 4 to 8.
    banda.AddLabel(nome + "Titulo", caixa.titulo, caixa.left + 1, caixa.top + 0.5, caixa.width - 2, 3).Font = Fonte(6);
    print::ReportElement& valor = banda.AddField(nome, nome, caixa.left + 1, caixa.top + 4, caixa.width - 2, 4);
    valor.Font = Fonte(8);
    valor.DisplayFormat = caixa.formato;
  }
}

}  // namespace

// Lays out the report in code. The main data set supplies the notes, while the two sub-reports
// read data sets that the band handlers reopen for the current note. The printable width is 210 -
// 2 x 6.35 = 197.3, so a row of boxes may add up to 197 at most. Elements are added without
// clearing the bands first, so one call per form is enough.
void TF_NFe::MontaRelatorio() {
  Relatorio.DocumentName = "Conferencia NFe";
  Relatorio.Page.marginLeftMm = Relatorio.Page.marginRightMm = 6.35;
  Relatorio.Page.marginTopMm = Relatorio.Page.marginBottomMm = 6.35;
  Relatorio.DataSet = &Q_Relatorio;

  print::ReportBand& cabecalho = Relatorio.HeaderBand;
  cabecalho.Height = 30;
  cabecalho.AddImage("ppImage2", 0, 0, 25, 18);
  cabecalho.AddField("XNOME_EMIT", "XNOME_EMIT", 27, 0, 110, 6).Font = Fonte(11, true);
  cabecalho.AddField("ENDERECO_REMETENTE", "ENDERECO_REMETENTE", 27, 6, 110, 4).Font = Fonte(8);
  cabecalho.AddField("XFANT_EMIT", "XFANT_EMIT", 27, 10, 110, 4).Font = Fonte(8);
  cabecalho.AddField("ENDERECO_MUNICIPIO", "ENDERECO_MUNICIPIO", 27, 14, 110, 4).Font = Fonte(8);
  cabecalho.AddField("FONE_EMITENTE", "FONE_EMITENTE", 27, 18, 110, 4).Font = Fonte(8);
  cabecalho.AddLabel("ppLabelSaida", "Saída: 1", 140, 0, 25, 4).Font = Fonte(8);
  cabecalho.AddLabel("ppLabelEntrada", "Entrada: 2", 140, 4, 25, 4).Font = Fonte(8);
  // Prints 1 or 2 to match the two captions beside it. kSqlRelatorio makes that code, turning a
  // stored document type of 0 into 2 (inbound) and the rest into 1.
  cabecalho.AddField("TIPO_NOTA", "TIPO_NOTA", 166, 2, 10, 5).Font = Fonte(10, true);
  cabecalho.AddLabel("ppLabelNumero", "No.", 140, 10, 10, 4).Font = Fonte(9, true);
  cabecalho.AddField("NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", 150, 10, 47, 4).Font = Fonte(9, true);
  cabecalho.AddLabel("ppLabelSerie", "Série:", 140, 15, 10, 4).Font = Fonte(9);
  cabecalho.AddField("SERIE", "SERIE", 150, 15, 47, 4).Font = Fonte(9);
  cabecalho.AddField("NATOP", "NATOP", 0, 24, 197, 4).Font = Fonte(8);

  // Grouping needs the rows of a note to be consecutive, which the query's order by number and
  // note id provides.
  print::ReportGroup& grupo = Relatorio.AddGroup("ID_NOTA_FISCAL");
  grupo.NewPage = true;
  print::ReportBand& nota = grupo.Header;
  nota.Height = 118;
  nota.AddLabel("ppLabelDestinatario", "Destinatário/Remetente", 0, 0, 100, 4).Font = Fonte(8, true);
  Caixas(nota, {{"XNOME_DEST", "NOME/RAZÃO SOCIAL", 0, 4, 110},
                {"CNPJ_CPF_DESTINATARIO", "CNPJ/CPF", 110, 4, 45},
                {"DATA_EMISSAO_NOTA", "DATA DA EMISSÃO", 155, 4, 42, "dd/mm/yyyy"},
                {"ENDERECO_DESTINATARIO", "ENDEREÇO", 0, 13, 90},
                {"XBAIRRO_DEST", "BAIRRO/DISTRITO", 90, 13, 45},
                {"CEP_DEST", "CEP", 135, 13, 20},
                {"DATA_SAIDA_ENTRADA_NOTA", "DATA DA SAÍDA/ENTRADA", 155, 13, 42, "dd/mm/yyyy"},
                {"XMUN_DEST", "MUNICÍPIO", 0, 22, 70},
                {"FONE_DEST", "FONE/FAX", 70, 22, 30},
                {"UF_DEST", "UF", 100, 22, 12},
                {"IE_DEST", "INSCRIÇÃO ESTADUAL", 112, 22, 43},
                {"HORA_SAIDA", "HORA DA SAÍDA", 155, 22, 42},
                {"DESCRICAO_FATURAMENTO", "FATURA", 0, 31, 197}});
  nota.AddLabel("ppLabelImposto", "Cálculo do Imposto", 0, 41, 100, 4).Font = Fonte(8, true);
  Caixas(nota, {{"VBC", "BASE DE CÁLCULO DO ICMS", 0, 45, 40},
                {"VICMS", "VALOR DO ICMS", 40, 45, 40},
                {"VBCST", "BASE DE CÁLCULO ICMS SUBST.", 80, 45, 40},
                {"VST", "VALOR DO ICMS SUBST.", 120, 45, 37},
                {"VPROD", "VALOR TOTAL DOS PRODUTOS", 157, 45, 40},
                {"VFRETE", "VALOR DO FRETE", 0, 54, 30},
                {"VSEG", "VALOR DO SEGURO", 30, 54, 30},
                {"VDESC", "DESCONTO", 60, 54, 30},
                {"VOUTRO", "OUTRAS DESPESAS", 90, 54, 27},
                {"VIPI", "VALOR DO IPI", 117, 54, 30},
                {"VNF", "VALOR TOTAL DA NOTA", 147, 54, 50},
                {"IEST", "INSC. ESTADUAL DO SUBST. TRIBUTÁRIO", 0, 63, 80}});
  nota.AddLabel("ppLabelTransportador", "Transportador / Volumes Transportados", 0, 72, 120, 4).Font = Fonte(8, true);
  // The two legends lie inside the freight box below (62 to 107), to the right of its one-digit
  // value. They match the query's recoding of the stored freight mode: 0 prints as 1, 1 prints as
  // 2.
  nota.AddLabel("ppLabelEmitente", "1-Emitente", 80, 80.5, 13, 3).Font = Fonte(6);
  nota.AddLabel("ppLabelDestinatarioFrete", "2-Destinatario", 93, 80.5, 14, 3).Font = Fonte(6);
  Caixas(nota, {{"TRANSP_RAZAO_SOCIAL", "RAZÃO SOCIAL", 0, 76, 62},
                {"MODALIDADE_FRETES", "FRETE POR CONTA", 62, 76, 45},
                {"PLACA_VEICULO", "PLACA DO VEÍCULO", 107, 76, 28},
                {"UF_VEICULO", "UF", 135, 76, 12},
                {"CPF_CNPJ_TRANSPORTADORA", "CNPJ/CPF", 147, 76, 50},
                {"TRANSP_ENDERECO", "ENDEREÇO", 0, 85, 70},
                {"TRANSP_MUNICIPIO", "MUNICÍPIO", 70, 85, 50},
                {"TRANSP_UF", "UF", 120, 85, 12},
                {"TRANSP_IE", "INSCRIÇÃO ESTADUAL", 132, 85, 65}});
  Caixas(nota, {{"QUANTIDADE_VOLUMES", "QUANTIDADE", 0, 94, 30},
                {"ESPECIE_VOLUMES", "ESPÉCIE", 30, 94, 35},
                {"MARCA_VOLUMES", "MARCA", 65, 94, 35},
                {"NUMERACAO_VOLUMES", "NUMERAÇÃO", 100, 94, 35},
                {"PESO_BRUTO", "PESO BRUTO", 135, 94, 31, "#,0.000"},
                {"PESO_LIQUIDO", "PESO LÍQUIDO", 166, 94, 31, "#,0.000"}});
  nota.AddLabel("ppLabelFatura", "Fatura", 0, 104, 40, 4).Font = Fonte(8, true);
  // The invoice lines start at 108 of the header's 118. The child report has to exist before its
  // data set and bands are set, and the element owns it through the unique_ptr.
  print::ReportElement& fatura = nota.AddSubReport("SubFatura", 0, 108, 197);
  fatura.Child = std::make_unique<print::Report>();
  fatura.Child->DataSet = &Q_RelatorioFatura;
  fatura.Child->DetailBand.Height = 4;
  fatura.Child->DetailBand.AddField("NDUP", "NDUP", 0, 0, 40, 4).Font = Fonte(8);
  print::ReportElement& vencimento = fatura.Child->DetailBand.AddField("DATA_VENCIMENTO", "DATA_VENCIMENTO", 40, 0, 30, 4);
  vencimento.Font = Fonte(8);
  vencimento.DisplayFormat = "dd/mm/yyyy";
  print::ReportElement& duplicata = fatura.Child->DetailBand.AddField("VDUP", "VDUP", 70, 0, 30, 4);
  duplicata.Font = Fonte(8);
  duplicata.DisplayFormat = "#,0.00";
  duplicata.Alignment = print::Alignment::Right;
  // Capturing this works because the report is a member of the same form, so the handler does not
  // outlive the queries it reopens.
  nota.BeforePrint = [this](print::ReportBand&) { ppGroupHeaderBand2BeforePrint(); };

  // The main query has one detail row per note, so this band holds nothing but the item
  // sub-report, whose own title band carries the column headings.
  print::ReportBand& detalhe = Relatorio.DetailBand;
  detalhe.Height = 6;
  print::ReportElement& itens = detalhe.AddSubReport("SubItens", 0, 0, 197);
  itens.Child = std::make_unique<print::Report>();
  print::Report& sub = *itens.Child;
  sub.DataSet = &Q_RelatorioItens;
  sub.TitleBand.Height = 5;
  sub.DetailBand.Height = 4;
  // The columns adjoin: each left is the previous left plus width, ending at 187 + 10 = 197.
  // Widening one means shifting those after it. campo has to be a column of kSqlRelatorioItens.
  const struct {
    const char* campo;
    const char* titulo;
    double left, width;
    const char* formato;
  } colunas[] = {
      {"CODIGO_PRODUTO", "CÓDIGO", 0, 16, ""},
      {"DESCRICAO", "DESCRIÇÃO DO PRODUTO", 16, 46, ""},
      {"NCM", "NCM/SH", 62, 13, ""},
      {"CST", "CST", 75, 7, ""},
      {"CFOP", "CFOP", 82, 8, ""},
      {"UNIDADE_MEDIDA", "UNID.", 90, 8, ""},
      {"QUANTIDADE", "QUANT.", 98, 14, "#,0.0000"},
      {"VALOR_UNITARIO_NUMERICO", "V. UNIT.", 112, 14, "#,0.0000"},
      {"VALOR_TOTAL", "V. TOTAL", 126, 14, "#,0.00"},
      {"BASE_ICMS", "BC ICMS", 140, 14, "#,0.00"},
      {"VALOR_ICMS", "V. ICMS", 154, 12, "#,0.00"},
      {"VALOR_IPI", "V. IPI", 166, 11, "#,0.00"},
      {"ALIQUOTA_ICMS", "% ICMS", 177, 10, "#,0.00"},
      {"ALIQUOTA_IPI", "% IPI", 187, 10, "#,0.00"},
  };
  for (const auto& coluna : colunas) {
    sub.TitleBand.AddLabel(std::string("Titulo") + coluna.campo, coluna.titulo, coluna.left, 0, coluna.width, 4).Font =
        Fonte(6, true);
    print::ReportElement& campo = sub.DetailBand.AddField(coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 4);
    campo.Font = Fonte(7);
    campo.DisplayFormat = coluna.formato;
    // A format marks a numeric column and also right-aligns it. Text columns therefore pass "" and
    // not a null pointer, which this test would dereference.
    if (*coluna.formato) campo.Alignment = print::Alignment::Right;
  }
  detalhe.BeforePrint = [this](print::ReportBand&) { ppDetailBand2BeforePrint(); };

  print::ReportBand& rodape = grupo.Footer;
  rodape.Height = 30;
  rodape.AddLabel("ppLabelDados", "Dados Adicionais", 0, 2, 100, 4).Font = Fonte(8, true);
  rodape.AddLabel("ppLabelInformacoes", "INFORMAÇÔES COMPLEMENTARES", 0, 6, 130, 3).Font = Fonte(6);
  print::ReportElement& informacoes = rodape.AddMemo("INFORMACOES_COMPLEMENTARES", 0, 9, 130, 4);
  informacoes.FieldName = "INFORMACOES_COMPLEMENTARES";
  informacoes.Font = Fonte(8);
  rodape.AddLabel("ppLabelFisco", "RESERVADO AO FISCO", 132, 6, 65, 3).Font = Fonte(6);
  // kSqlRelatorio selects NULL for this field, so the area reserved for the tax authority prints
  // its caption and no text.
  print::ReportElement& fisco = rodape.AddMemo("INFORMACOES_ADICIONAIS_FISCO", 132, 9, 65, 4);
  fisco.FieldName = "INFORMACOES_ADICIONAIS_FISCO";
  fisco.Font = Fonte(8);
}

// Reopening makes the query read IN-list 2 again, so the list has to hold the note ids before
// printing starts.
void TF_NFe::RelatorioBeforePrint() {
  Q_Relatorio.Close();
  Q_Relatorio.Open();
}

// Loads the instalments of the note whose group begins. The parameter comes from the current row
// of Q_Relatorio, and the query is closed first so that the new value takes effect on Open.
void TF_NFe::ppGroupHeaderBand2BeforePrint() {
  Q_RelatorioFatura.Close();
  Q_RelatorioFatura.ParamByName("nota").SetValue(Q_Relatorio.FieldByName("ID_NOTA_FISCAL").AsVariant());
  Q_RelatorioFatura.Open();
}

// Does the same for the items, before the detail band prints its sub-report. Without it the band
// would show the rows of the note before.
void TF_NFe::ppDetailBand2BeforePrint() {
  Q_RelatorioItens.Close();
  Q_RelatorioItens.ParamByName("nota").SetValue(Q_Relatorio.FieldByName("ID_NOTA_FISCAL").AsVariant());
  Q_RelatorioItens.Open();
}

}  // namespace korva::edoc
