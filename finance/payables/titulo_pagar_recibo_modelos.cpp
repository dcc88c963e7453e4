// The receipt layouts of the payment-date dialog. Layouts B, C, E and F are one receipt over the
// same few elements, printed twice on the page (D once, split over its party's group); what varies
// is a small table of switches. Layout A is a receipt of its own, one per payable.
#include "finance/payables/f_titulo_pagar_data_pagamento.h"

namespace korva::finance {

namespace {

// What one layout of the party receipt adds to the common elements.
struct ModeloRecibo {
  int copias;            // 2, or 1 for LAYOUT_D
  bool vencimentos;      // "Vencimento(s):" (LAYOUT_E)
  // Also makes the heading leave the amount blank instead of binding VALOR_PAGO.
  bool formasDoDia;      // "Através das formas de pagamento:" with the day's payments (C, D)
  bool observacoesDoDia; // "Observações:" beside the titles (C)
  bool empresaF;         // the company block and sentence of LAYOUT_F, its payment list and closing
};

// The values follow the field order: copies, due dates, payments of the day, observations of the
// day, LAYOUT_F's block. Layout B has none of the extras.
constexpr ModeloRecibo kModeloB{2, false, false, false, false};
constexpr ModeloRecibo kModeloC{2, false, true, true, false};
constexpr ModeloRecibo kModeloD{1, false, true, false, false};
constexpr ModeloRecibo kModeloE{2, true, false, false, false};
constexpr ModeloRecibo kModeloF{2, false, false, false, true};

// Height given to one copy, and so the distance between the two: the second starts at 138.
constexpr double kAlturaVia = 138;

// Keeps the element names of the two copies apart: "ppValor" in copy 2 becomes "ppValor_2".
std::string Nome(const char* base, int via) { return std::string(base) + "_" + std::to_string(via); }

// Gives the element the receipt's common height and font and returns it, so that a caller can
// change a detail such as the title's size 16.
print::ReportElement& Rotulo(print::ReportBand& band, const std::string& nome, const std::string& texto, double left,
                             double top, double width, bool negrito = false) {
  print::ReportElement& e = band.AddLabel(nome, texto, left, top, width, 4.5);
  e.Font.size = 9;
  e.Font.bold = negrito;
  return e;
}

// The dataset is set explicitly because one band mixes several: a receipt that runs over Q_Recibo
// also shows columns of Q_Pagamento, Q_Firma and Q_Empresa_Report.
print::ReportElement& Campo(print::ReportBand& band, const std::string& nome, data::DataSet* dados,
                            const std::string& campo, double left, double top, double width) {
  print::ReportElement& e = band.AddField(nome, campo, left, top, width, 4.5);
  e.DataSet = dados;
  e.Font.size = 9;
  return e;
}

// The memo starts without text or field; the caller gives it a FieldName or a Caption where the
// content is known at this point.
print::ReportElement& Memo(print::ReportBand& band, const std::string& nome, double left, double top, double width) {
  print::ReportElement& e = band.AddMemo(nome, left, top, width, 4.5);
  e.Font.size = 9;
  return e;
}

}  // namespace

// Builds the six receipt reports in code. The helpers below draw the parts of a copy from top to
// bottom and pass on the running vertical position, so an optional block pushes down what follows
// it. They add elements without clearing the bands, so this belongs to the dialog's set-up and not
// to each print.
void TF_Titulo_Pagar_DataPagamento::construirRelatorios() {
  // The heading, the company block and the declaration of one copy (or of LAYOUT_D's group header).
  const auto cabecalho = [this](print::ReportBand& band, const ModeloRecibo& m, int via, double top,
                                bool valorDoDia) {
    band.AddImage(Nome("ppLogo", via), 0, top, 30, 12);
    Rotulo(band, Nome("ppVia", via), via == 1 ? "1ª Via" : "2ª Via", 165, top, 25, true);
    print::ReportElement& titulo = Rotulo(band, Nome("ppTituloRecibo", via), "  Recibo", 70, top, 50, true);
    titulo.Font.size = 16;
    Rotulo(band, Nome("ppValorRecebidoRotulo", via), "Valor Recebido", 130, top + 8, 30);
    Rotulo(band, Nome("ppRS", via), "R$", 160, top + 8, 6);
    // VALOR_PAGO sums the payments of every day, so a layout for one day's payments cannot bind it
    // and gets an empty label of the same name.
    if (valorDoDia) {
      Rotulo(band, Nome("ppValor", via), "", 166, top + 8, 24, true);
    } else {
      Campo(band, Nome("ppValor", via), &Q_Pagamento, "VALOR_PAGO", 166, top + 8, 24).DisplayFormat = "#,##0.00";
    }
    double linha = top + 16;
    // The column name is part of both element names, so a column can appear only once per copy.
    // Each call moves the position down by 5.
    const auto bloco = [&](const char* rotulo, const char* campo) {
      Rotulo(band, Nome((std::string("ppRotulo") + campo).c_str(), via), rotulo, 0, linha, 30);
      Campo(band, Nome((std::string("ppEmpresa") + campo).c_str(), via), &Q_Empresa_Report, campo, 30, linha, 150);
      linha += 5;
    };
    // LAYOUT_F takes six lines and the others five. From a top of 0 the block ends at 46 or 41,
    // and everything below shifts with it.
    if (m.empresaF) {
      bloco("Empresa", "RAZAO_SOCIAL");
      bloco("Endereço", "Filial");
      // An empty label makes this the second line of the address above it.
      bloco("", "Endereço");
      bloco("Fone/Fax", "FAX");
      bloco("CNPJ", "CGC_FORMATADO");
      bloco("Inscrição Estadual", "INSCRICAO_ESTADUAL_FORMATADO");
    } else {
      bloco("Empresa", "RAZAO_SOCIAL");
      bloco("Filial", "Filial");
      bloco("Fone/Fax", "FAX");
      bloco("CNPJ", "CGC");
      bloco("Inscr. Est.", "INSCRICAO_ESTADUAL");
    }
    linha += 2;
    Rotulo(band, Nome("ppDeclaro", via),
           m.empresaF ? "DECLARO, para os devidos fins de direito, ter recebido da empresa "
                      : "DECLARO, para os devidos fins de direito, ter recebido da firma",
           0, linha, 110);
    Campo(band, Nome("ppFirma", via), &Q_Firma, "RAZAO_SOCIAL", 110, linha, 80);
    linha += 5;
    Rotulo(band, Nome("ppImportancia", via), "a importância líquida de R$", 0, linha, 45);
    if (valorDoDia) {
      Rotulo(band, Nome("ppValorLiquido", via), "", 45, linha, 25);
    } else {
      Campo(band, Nome("ppValorLiquido", via), &Q_Pagamento, "VALOR_PAGO", 45, linha, 25).DisplayFormat = "#,##0.00";
    }
    // The amount in words may need a second line, so the position moves by 10 here instead of 5.
    Memo(band, Nome("ppExtenso", via), 72, linha, 118);
    linha += 10;
    Rotulo(band, Nome("ppReferente", via), "referente ao pagamento do(s):", 0, linha, 80);
    // The first free position for the titles: for layout B at top 0 it is 16 + 25 + 2 + 5 + 10 + 5
    // = 63.
    return linha + 5;
  };
  // The titles, dates and observations of one copy.
  const auto titulos = [this](print::ReportBand& band, const ModeloRecibo& m, int via, double linha) {
    Rotulo(band, Nome("ppTitulosRotulo", via), "Título(s):", 0, linha, 30);
    // NUMERO_TITULO already holds the party's title numbers joined by the query, hence a memo and
    // not a single-line field.
    Memo(band, Nome("ppTitulos", via), 30, linha, 160).FieldName = "NUMERO_TITULO";
    // Elements.back() is the memo just added, so this must come before any other element is
    // created. The same pairing is used for each memo below.
    band.Elements.back()->DataSet = &Q_Recibo;
    linha += 5;
    Rotulo(band, Nome("ppEmissoesRotulo", via), m.empresaF ? "Data de Emissão:" : "Emissão(ões):", 0, linha, 30);
    Memo(band, Nome("ppEmissoes", via), 30, linha, 160).FieldName = "EMISSAO";
    band.Elements.back()->DataSet = &Q_Recibo;
    linha += 5;
    if (m.vencimentos) {
      Rotulo(band, Nome("ppVencimentosRotulo", via), "Vencimento(s):", 0, linha, 30);
      Memo(band, Nome("ppVencimentos", via), 30, linha, 160).FieldName = "VENCIMENTO";
      band.Elements.back()->DataSet = &Q_Recibo;
      linha += 5;
    }
    if (m.empresaF) {
      Rotulo(band, Nome("ppObservacaoRotulo", via), "Observação:", 0, linha, 30);
      Memo(band, Nome("ppObservacao", via), 30, linha, 160).FieldName = "OBSERVACAO";
      band.Elements.back()->DataSet = &Q_Recibo;
      linha += 5;
      Rotulo(band, Nome("ppFormasRotulo", via), "Através das formas de Pagamento:", 0, linha, 80);
      linha += 5;
      // The payments are a list of unknown length, so a nested report walks Q_FormaPagamento and
      // prints one line per row inside the copy.
      print::ReportElement& lista = band.AddSubReport(Nome("ppFormas", via), 0, linha, 190);
      lista.Child = std::make_unique<print::Report>();
      lista.Child->DataSet = &Q_FormaPagamento;
      lista.Child->DetailBand.Height = 4.5;
      double left = 0;
      // The widths add up to the 190 of the sub-report, which puts the columns at 0, 62, 130 and
      // 158.
      for (const auto& [campo, largura] : {std::pair<const char*, double>{"TIPO", 62}, {"DOCUMENTO", 68},
                                           {"DATA", 28}, {"VALOR", 32}}) {
        Campo(lista.Child->DetailBand, std::string("ppForma") + campo, &Q_FormaPagamento, campo, left, 0, largura)
            .Font.size = 8;
        left += largura;
      }
      linha += 6;
    }
    if (m.formasDoDia) {
      // The heading and its memo start invisible, yet the 12 units below are reserved either way,
      // so the elements after them do not move when they are shown.
      Rotulo(band, Nome("ppAtravesRotulo", via), "Através das formas de pagamento:", 0, linha, 80).Visible = false;
      Memo(band, Nome("ppFormasDoDia", via), 0, linha + 5, 190).Visible = false;
      linha += 12;
    }
    if (m.observacoesDoDia) {
      Rotulo(band, Nome("ppObservacoesRotulo", via), "Observações:", 0, linha, 30);
      // Two memos side by side: the titles from 30 to 70 and their observations from 70 to 190.
      Memo(band, Nome("ppTitulosObservacao", via), 30, linha, 40);
      Memo(band, Nome("ppObservacoesDoDia", via), 70, linha, 120);
      linha += 12;
    }
    return linha;
  };
  // The closing, the place and date and the signature block of one copy.
  const auto assinatura = [this](print::ReportBand& band, const ModeloRecibo& m, int via, double linha) {
    Memo(band, Nome("ppFechamento", via), 0, linha, 190).Caption =
        "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
        "receber. ";
    linha += 10;
    // LAYOUT_F prints the city with its state, the others the city alone; the comma and the date
    // follow on the same line.
    Campo(band, Nome("ppCidade", via), &Q_Firma, m.empresaF ? "CIDADE_UF" : "CIDADE", 90, linha, 45);
    Rotulo(band, Nome("ppVirgula", via), ",", 135, linha, 3);
    // The date is written out by the query: the payment date when one was given, otherwise today.
    Campo(band, Nome("ppDataEmissao", via), &Q_Recibo, "ATUAL_EMISSAO", 138, linha, 52);
    linha += 8;
    band.AddLine(Nome("ppLinhaAssinatura", via), 30, linha, 130, 0);
    Rotulo(band, Nome("ppAssinatura", via), "Assinatura", 85, linha + 1, 30);
    linha += 6;
    // The signer's details come from Q_Recibo, which already chose between client and supplier.
    for (const auto& [rotulo, campo] : {std::pair<const char*, const char*>{"Nome", "RAZAO_SOCIAL"},
                                        {"Endereço", "ENDERECO"}, {"Cidade", "CIDADE"}, {"CPF/CNPJ:", "CGC"}}) {
      Rotulo(band, Nome((std::string("ppParteRotulo") + campo).c_str(), via), rotulo, 0, linha, 20);
      Campo(band, Nome((std::string("ppParte") + campo).c_str(), via), &Q_Recibo, campo, 20, linha, 170);
      linha += 5;
    }
  };

  // Lays out a receipt whose copies sit one below the other in a single detail band, so each row
  // of Q_Recibo prints all of its copies. The hook runs before each row.
  const auto reciboDuplo = [&](print::Report& r, const ModeloRecibo& m, const char* nome,
                               std::function<void()> antes) {
    r.DocumentName = nome;
    r.DataSet = &Q_Recibo;
    // Two copies give a band of 276.
    r.DetailBand.Height = kAlturaVia * m.copias;
    for (int via = 1; via <= m.copias; ++via) {
      const double top = (via - 1) * kAlturaVia;
      // The same switch that lists the day's payments decides that the amount is left blank.
      double linha = cabecalho(r.DetailBand, m, via, top, m.formasDoDia);
      linha = titulos(r.DetailBand, m, via, linha);
      assinatura(r.DetailBand, m, via, linha + 2);
    }
    // The hook is captured by value because it is called at print time, long after this function
    // and its parameters are gone.
    r.DetailBand.BeforePrint = [antes](print::ReportBand&) { antes(); };
  };
  // The report numbers do not follow the layout letters; the pairs here must match those in
  // B_ReciboClick. Each report has its own hook, also numbered differently.
  reciboDuplo(ppReport1, kModeloB, "Recibo", [this] { ppDetailBand3BeforePrint(); });
  reciboDuplo(ppReport2, kModeloC, "Recibo", [this] { ppDetailBand1BeforePrint(); });
  reciboDuplo(ppReport5, kModeloE, "Recibo", [this] { ppDetailBand5BeforePrint(); });
  reciboDuplo(ppRLayout_F, kModeloF, "Recibo", [this] { ppDetailBand6BeforePrint(); });

  // LAYOUT_D: one copy per party, its day's payments in the detail.
  ppReport3.DocumentName = "Recibo";
  ppReport3.DataSet = &Q_Recibo;
  // A party can have two rows in Q_Recibo, one for unsettled and one for settled payables. The
  // group prints them under one heading and one signature.
  print::ReportGroup& parte = ppReport3.AddGroup("CODIGO_FORNECEDOR");
  parte.Header.Height = 60;
  cabecalho(parte.Header, kModeloD, 1, 0, true);
  // In this layout the blank amount labels are in the group header, so the hook is attached there
  // and runs once per party.
  parte.Header.BeforePrint = [this](print::ReportBand&) { ppGroupHeaderBand2BeforePrint(); };
  // Exactly what the titles part uses for this model: 5 for the numbers, 5 for the issue dates and
  // 12 for the day's payments.
  ppReport3.DetailBand.Height = 22;
  titulos(ppReport3.DetailBand, kModeloD, 1, 0);
  // Starting at 2, the signature part ends at 2 + 10 + 8 + 6 + 20 = 46 and so fits in 50.
  parte.Footer.Height = 50;
  assinatura(parte.Footer, kModeloD, 1, 2);

  // LAYOUT_A: one receipt per selected payable.
  print::Report& a = ppReport4;
  a.DocumentName = "Recibo";
  // This query returns one row per payable, so a party with three selected payables gets three
  // receipts.
  a.DataSet = &Q_Recibo_layoutA;
  print::ReportBand& d = a.DetailBand;
  // The positions below add up to 119 for the signature line, which leaves 16 under it; added
  // lines must stay within this height.
  d.Height = 135;
  d.AddImage("ppLogoA", 0, 0, 30, 12);
  print::ReportElement& cabecalhoA = Rotulo(d, "ppTituloA", "R E C I B O", 70, 2, 60, true);
  cabecalhoA.Font.size = 16;
  double linha = 18;
  // The four amounts form a column at the right. The column name completes the element names,
  // which keeps the label, the currency sign and the value of each line apart.
  for (const auto& [rotulo, campo] : {std::pair<const char*, const char*>{"VALOR .....................", "VALOR"},
                                      {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                      {"DESCONTOS...........", "DESCONTOS"},
                                      {"LÍQUIDO...................", "VALOR_LIQUIDO"}}) {
    Rotulo(d, std::string("ppRotuloA") + campo, rotulo, 110, linha, 40);
    Rotulo(d, std::string("ppRSA") + campo, "R$", 150, linha, 6);
    Campo(d, std::string("ppValorA") + campo, &Q_Recibo_layoutA, campo, 156, linha, 34).DisplayFormat = "#,##0.00";
    linha += 5;
  }
  linha += 3;
  Rotulo(d, "ppImportanciaA", "A Importância de :", 0, linha, 35);
  // Created without a field: the amount in words is not a column of the query.
  Memo(d, "ppExtensoA", 35, linha, 155);
  linha += 10;
  Rotulo(d, "ppReferenteA", "Referente a:", 0, linha, 25);
  Campo(d, "ppNumeroA", &Q_Recibo_layoutA, "NUMERO_TITULO", 25, linha, 100);
  linha += 7;
  // The query returns these bank columns only for suppliers; for a client the labels print with
  // empty values.
  for (const auto& [rotulo, campo] : {std::pair<const char*, const char*>{"BANCO", "CODIGO_BANCO"},
                                      {"AGENCIA", "AGENCIA"}, {"C/ CORRENTE", "CONTA"}}) {
    Rotulo(d, std::string("ppRotuloA") + campo, rotulo, 0, linha, 25);
    Campo(d, std::string("ppParteA") + campo, &Q_Recibo_layoutA, campo, 25, linha, 60);
    linha += 5;
  }
  // The party's name and address print without labels, one per line.
  for (const char* campo : {"RAZAO_SOCIAL", "ENDERECO", "CIDADE", "UF"}) {
    Campo(d, std::string("ppParteA") + campo, &Q_Recibo_layoutA, campo, 0, linha, 150);
    linha += 5;
  }
  Rotulo(d, "ppRotuloACGC", "CNPJ/CPF:", 0, linha, 20);
  Campo(d, "ppParteACGC", &Q_Recibo_layoutA, "CGC", 20, linha, 60);
  Rotulo(d, "ppRotuloAFONE", "FONE:", 90, linha, 12);
  Campo(d, "ppParteAFONE", &Q_Recibo_layoutA, "FONE", 102, linha, 50);
  linha += 8;
  Campo(d, "ppRecebemosDe", &Q_Recibo_layoutA, "RECEBEMOS_DE", 0, linha, 190);
  linha += 6;
  Campo(d, "ppDataVencimentoDesc", &Q_Recibo_layoutA, "DATA_VENCIMENTO_DESC", 0, linha, 190);
  linha += 12;
  d.AddLine("ppLinhaAssinaturaA", 30, linha, 130, 0);
  // Despite its name, the hook is attached to the detail band and runs before each payable's
  // receipt.
  d.BeforePrint = [this](print::ReportBand&) { ppGroupHeaderBand4BeforePrint(); };
}

}  // namespace korva::finance
