#pragma once
// A clerk's daily actions on the demo company, each a script for korva-host run (or PlayScreen) on
// a screen export of libfaturel.so or libnotarel.so, played in this order on one database: the
// invoicing screen's "Localiza" on today's load lists, the order entry's "Localiza" on today's
// orders, the invoicing of today's first load list, the sending of its notes from the
// electronic-document manager (to the document service's and the boleto registration's
// stand-ins), the invoicing screen's MDF-e tab listing the authorised load list, Notarel's issued
// notes of today, and the receivables list searched by customer and by the number of that
// customer's new receivable. Each script checks what its screen
// shows, which is what the demo shows: the large-database benchmark and the plant-database tests
// play them on the demo and on the demo with a plant's history behind it.
#include <functional>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace korva::test {

struct DailyAction {
  std::string name;
  std::string library;  // "faturel" or "notarel"
  std::string entry;    // the screen export
  // The script, given a query of the database's first value (the receivable number to search).
  std::function<std::string(const std::function<std::string(const std::string& sql)>& valor)> script;
};

inline const std::vector<DailyAction>& DailyActions() {
  static const std::vector<DailyAction> actions = {
      {"invoicing_search", "faturel", "executa_faturamento",
       [](const auto&) {
         return "form TF_Faturamento\n"
                "click B_Localiza\n"
                "expect cxGrid1DBTableView1 = 0\n"
                "check cbAptosFaturar on\n"
                "expect cxGrid1DBTableView1 = 2\n"
                "close\n";
       }},
      {"order_search", "faturel", "ex_digitacao_pedido",
       [](const auto&) {
         return "form TF_DigitacaoPedido\n"
                "click B_Localiza\n"
                "close\n";
       }},
      {"invoicing_run", "faturel", "executa_faturamento",
       [](const auto&) {
         return "form TF_Faturamento\n"
                "check cbAptosFaturar on\n"
                "grid cxGrid1DBTableView1 mark 1\n"
                "click b_faturar\n"
                "message Yes Confirma a geração do Faturamento ?\n"
                "message OK Processamento Concluído!\n"
                "close\n";
       }},
      {"invoicing_send", "faturel", "executa_faturamento",
       [](const auto&) {
         return "form TF_Faturamento\n"
                "check cbFaturados on\n"
                "grid cxGrid1DBTableView1 mark 1\n"
                "click b_eDoc\n"
                "form TF_eDoc\n"
                "click btnEnvia\n"
                "expect RichProgresso ~ Autorizado o uso da NF-e\n"
                "close\n"
                "form TF_Faturamento\n"
                "close\n";
       }},
      {"mdfe_search", "faturel", "executa_faturamento",
       [](const auto&) {
         return "form TF_Faturamento\n"
                "page pgcPrincipal = MDFe\n"
                "expect grdMDFeDBTableView1 = 1\n"
                "close\n";
       }},
      {"issued_notes_search", "notarel", "Ex_F_NotasFiscais",
       [](const auto&) {
         return "form TF_NotasFiscais\n"
                "check CkbEmEmissao on\n"
                "check CkbEmitidas on\n"
                "click B_Localiza\n"
                "expect DBGrid1 = 3\n"
                "close\n";
       }},
      {"receivables_by_customer", "faturel", "ex_titulo_receber",
       [](const auto&) {
         return "form TF_Titulo_Receber_Novo\n"
                "select ComboCampo = Código Cliente\n"
                "type Word_Search = 12\n"
                "click B_Pesquisa\n"
                "expect view_TituloReceber = 1\n"
                "close\n";
       }},
      // Within its company: the other companies number their notes, and so their receivables, in
      // series of their own.
      {"receivables_by_number", "faturel", "ex_titulo_receber",
       [](const auto& valor) {
         return "form TF_Titulo_Receber_Novo\n"
                "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
                "select ComboCampo = Numero Titulo\n"
                "type Word_Search = " +
                valor("SELECT MAX(numero_titulo) FROM korva_fin.titulo_receber "
                      "WHERE codigo_cliente = 12 AND codigo_empresa = 1 AND data_baixa IS NULL") +
                "\n"
                "click B_Pesquisa\n"
                "expect view_TituloReceber = 1\n"
                "close\n";
       }},
  };
  return actions;
}

// The built library the action plays on.
inline std::string LibraryOf(const DailyAction& action) {
  return action.library == "notarel" ? NotarelLibrary() : FaturelLibrary();
}

// Points the demo company of the database at the document service and the boleto registration
// serving at these ports (SQL for korva-host sql or a session).
inline std::string PointAtServices(int documentPort, int boletoPort) {
  const std::string boletos = "'http://127.0.0.1:" + std::to_string(boletoPort) + "'";
  return "BEGIN UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(documentPort) +
         "; UPDATE korva_fin.parametros_plugboleto SET url_registro = " + boletos + ", url_impressao = " + boletos +
         "; END;";
}

}  // namespace korva::test
