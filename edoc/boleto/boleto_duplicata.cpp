// The duplicatas (trade bills) of the boleto form: the receivables of the outbound notes of
// IN-list key 8 printed as duplicatas, one a page, with the amount in words.
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "platform/print/amount_in_words.h"

namespace korva::edoc {

// Opens the duplicatas from the caller's SELECT, to which it appends a condition and the order.
// That text must therefore already have a WHERE clause, use the alias nf for the notes and carry
// no ORDER BY. The notes wanted must be in the IN-list under key 8 beforehand. False means there
// is nothing to print; on true the query stays open for the report.
bool TF_eDocImpressaoBoleto::AbreDuplicatas(const std::string& sqlDuplicata) {
  Q_Duplicata.Close();
  Q_Duplicata.SQL.SetText(sqlDuplicata);
  Q_Duplicata.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 8) ");
  Q_Duplicata.SQL.Add("order by nf.nota_saida");
  Q_Duplicata.Open();
  return !Q_Duplicata.IsEmpty();
}

// Only lays the report out; the values are read from Q_Duplicata while it prints, so
// AbreDuplicatas has to supply the rows.
void TF_eDocImpressaoBoleto::MontaRelatorioDuplicata() {
  ppRpDuplicata.DocumentName = "Duplicata";
  ppRpDuplicata.DataSet = &Q_Duplicata;
  // One duplicata a page.
  print::ReportGroup& grupo = ppRpDuplicata.AddGroup("SEQUENCIAL_TITULO_RECEBER");
  // The whole duplicata sits in the group's header, so a new title key means a new page.
  grupo.NewPage = true;
  print::ReportBand& banda = grupo.Header;
  // Elements are placed by left, top, width and height. The right edge is 197 (35 + 162 for the
  // name, 165 + 32 for the due date) and the last one ends at 60 (50 + 10), inside the 90 of the
  // band. Keep to both when moving a field.
  banda.Height = 90;
  banda.AddLabel("ppLabelTitulo", "DUPLICATA", 0, 0, 197, 8).Font = print::ReportFont{.size = 14, .bold = true};
  banda.AddLabel("ppLabelEmissao", "Data de emissão:", 0, 10, 35, 5).Font = print::ReportFont{.size = 8};
  print::ReportElement& emissao = banda.AddField("DATA_EMISSAO", "DATA_EMISSAO", 35, 10, 30, 5);
  emissao.DisplayFormat = "dd/mm/yyyy";
  banda.AddLabel("ppLabelNota", "Nota fiscal:", 70, 10, 25, 5).Font = print::ReportFont{.size = 8};
  banda.AddField("NOTA_SAIDA", "NOTA_SAIDA", 95, 10, 30, 5);
  banda.AddLabel("ppLabelNumero", "Duplicata nº:", 0, 17, 35, 5).Font = print::ReportFont{.size = 8};
  banda.AddField("NUMERO_TITULO", "NUMERO_TITULO", 35, 17, 40, 5).Font =
      print::ReportFont{.size = 10, .bold = true};
  banda.AddLabel("ppLabelValor", "Valor:", 80, 17, 15, 5).Font = print::ReportFont{.size = 8};
  print::ReportElement& valor = banda.AddField("VALOR", "VALOR", 95, 17, 40, 5);
  valor.DisplayFormat = "#,0.00";
  valor.Font = print::ReportFont{.size = 10, .bold = true};
  banda.AddLabel("ppLabelVencimento", "Vencimento:", 140, 17, 25, 5).Font = print::ReportFont{.size = 8};
  print::ReportElement& vencimento = banda.AddField("DATA_VENCIMENTO", "DATA_VENCIMENTO", 165, 17, 32, 5);
  vencimento.DisplayFormat = "dd/mm/yyyy";
  banda.AddLabel("ppLabelSacado", "Sacado:", 0, 26, 35, 5).Font = print::ReportFont{.size = 8};
  banda.AddField("RAZAO_SOCIAL", "RAZAO_SOCIAL", 35, 26, 162, 5);
  banda.AddField("ENDERECO", "ENDERECO", 35, 31, 162, 5);
  banda.AddField("DESCRICAO", "DESCRICAO", 35, 36, 100, 5);
  banda.AddField("UF", "UF", 140, 36, 15, 5);
  banda.AddField("CEP", "CEP", 160, 36, 37, 5);
  banda.AddLabel("ppLabelCnpj", "CNPJ/CPF:", 0, 41, 35, 5).Font = print::ReportFont{.size = 8};
  banda.AddField("CGC", "CGC", 35, 41, 60, 5);
  banda.AddLabel("ppLabelIe", "Inscrição Estadual:", 100, 41, 35, 5).Font = print::ReportFont{.size = 8};
  banda.AddField("INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL", 135, 41, 62, 5);
  banda.AddLabel("ppLabelExtenso", "Valor por extenso:", 0, 50, 35, 5).Font = print::ReportFont{.size = 8};
  print::ReportElement& extenso = banda.AddMemo("ppMemoExtenso", 35, 50, 162, 10);
  // The words are no column of the query, so they are worked out as each memo prints, from the
  // VALOR of the row the query is then on. The handler holds this, so the form must live as long
  // as the report prints.
  extenso.BeforePrint = [this](print::ReportElement& elemento) {
    elemento.Caption = print::AmountInWords(Q_Duplicata.FieldByName("VALOR").AsFloat());
  };
}

}  // namespace korva::edoc
