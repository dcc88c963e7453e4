#pragma once
// A clerk's daily actions on the demo company, each a script for korva-host run (or PlayScreen) on
// a screen export of libfaturel.so or libnotarel.so, or a note layout given the notes it prints,
// played in this order on one database: the invoicing screen's "Localiza" on today's load lists,
// the order entry's "Localiza" on today's orders, the order list of one customer over a year, the
// invoicing of today's first load list, the sending of its notes from the electronic-document
// manager (to the document service's and the boleto registration's stand-ins), the printing of
// those notes on the company's note form, the invoicing screen's MDF-e tab listing the authorised
// load list, Notarel's issued notes of today, the receivables list with its open receivables
// searched by customer, by the number of one of them and through its "Filtro" dialog, the
// receipts screen's open receivables of the customer, and the payables list with its open payables
// searched by supplier and by due date. Each script checks what its screen shows: a plant's
// database shows its own open receivables and payables and the customer's orders of the year
// besides the demo's, and the scripts count them on the database they play on. The
// large-database benchmark and the plant-database tests play them on the demo and on the demo
// with a plant's history behind it.
#include <functional>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace korva::test {

// A query of the database's first value (the count of what a screen shows, a number to search).
using DatabaseValue = std::function<std::string(const std::string& sql)>;

struct DailyAction {
  std::string name;
  std::string library;  // "faturel" or "notarel"
  std::string entry;    // the screen export, or the note layout
  std::function<std::string(const DatabaseValue& valor)> script;
  // A note layout's notes to print ("10000,10001"), as korva-host run's --notas; none for a screen.
  std::function<std::string(const DatabaseValue& valor)> notes = nullptr;
  // The screen lists what a plant's database holds more of than the demo: its open titles, a
  // customer's orders of the year.
  bool listsOpenHistory = false;
};

namespace daily {

// The customer and the supplier the screens search.
inline constexpr const char* kCliente = "12";
inline constexpr const char* kFornecedor = "61";

// The open receivables the receivables list shows (not yet due, of the companies the user may see)
// that also meet `condicao`.
inline std::string ReceberAbertos(const DatabaseValue& valor, const std::string& condicao) {
  return valor("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL "
               "AND data_vencimento >= TRUNC(SYSDATE) "
               "AND codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas) AND " +
               condicao);
}

// The open payables the payables list shows (not yet due) that also meet `condicao`.
inline std::string PagarAbertos(const DatabaseValue& valor, const std::string& condicao) {
  return valor("SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE data_baixa IS NULL "
               "AND data_vencimento >= TRUNC(SYSDATE) "
               "AND codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas) AND " +
               condicao);
}

// The day `diasAntes` days before today, as the date edits take it.
inline std::string Dia(const DatabaseValue& valor, int diasAntes) {
  return valor("SELECT TO_CHAR(TRUNC(SYSDATE) - " + std::to_string(diasAntes) + ", 'DD/MM/YYYY') FROM dual");
}

}  // namespace daily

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
      {"orders_of_customer", "faturel", "ex_digitacao_pedido",
       [](const auto& valor) {
         const std::string de = daily::Dia(valor, 364), ate = daily::Dia(valor, 0);
         return "form TF_DigitacaoPedido\n"
                "select ComboPeriodo = Periodo Personalizado\n"
                "type Data = " + de + "\n"
                "type DataFinal = " + ate + "\n"
                "select ComboCampo = Cliente\n"
                "type Word_Search = " + std::string(daily::kCliente) + "\n"
                "click B_Localiza\n"
                "expect view_Pedido = " +
                valor("SELECT COUNT(*) FROM korva_ven.pedido p LEFT JOIN korva_mat.nota_saida n "
                      "ON n.sequencial_pedido = p.sequencial_pedido "
                      "WHERE p.codigo_empresa = 1 AND p.codigo_cliente = " + std::string(daily::kCliente) +
                      " AND p.data_emissao >= TO_DATE('" + de + "', 'DD/MM/YYYY') "
                      "AND p.data_emissao < TO_DATE('" + ate + "', 'DD/MM/YYYY') + 1") +
                "\n"
                "close\n";
       },
       nullptr, true},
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
      {"print_notes", "faturel", "ex_impressao_nota_saida_Calvoro", [](const auto&) { return "print OK\n"; },
       [](const auto& valor) {
         return valor("SELECT LISTAGG(sequencial_nota_saida, ',') WITHIN GROUP (ORDER BY sequencial_nota_saida) "
                      "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1");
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
       [](const auto& valor) {
         return "form TF_Titulo_Receber_Novo\n"
                "select ComboCampo = Código Cliente\n"
                "select ComboOperador = =\n"
                "type Word_Search = " + std::string(daily::kCliente) + "\n"
                "click B_Pesquisa\n"
                "expect view_TituloReceber = " +
                daily::ReceberAbertos(valor, "codigo_cliente = " + std::string(daily::kCliente)) +
                "\n"
                "close\n";
       },
       nullptr, true},
      // Within its company: the other companies number their notes, and so their receivables, in
      // series of their own.
      {"receivables_by_number", "faturel", "ex_titulo_receber",
       [](const auto& valor) {
         const std::string numero =
             valor("SELECT MAX(numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_cliente = " +
                   std::string(daily::kCliente) + " AND codigo_empresa = 1 AND data_baixa IS NULL");
         return "form TF_Titulo_Receber_Novo\n"
                "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
                "select ComboCampo = Numero Titulo\n"
                "select ComboOperador = =\n"
                "type Word_Search = " + numero + "\n"
                "click B_Pesquisa\n"
                "expect view_TituloReceber = " +
                daily::ReceberAbertos(valor, "codigo_empresa = 1 AND numero_titulo = '" + numero + "'") +
                "\n"
                "close\n";
       },
       nullptr, true},
      {"receivables_by_filter", "faturel", "ex_titulo_receber",
       [](const auto& valor) {
         return "form TF_Titulo_Receber_Novo\n"
                "click B_Filtro\n"
                "form TF_FiltroGlobal\n"
                "select ListFieldWhere = CODIGO_CLIENTE\n"
                "click SpeedButton3\n"
                "input Valor igual a = " + std::string(daily::kCliente) + "\n"
                "click B_OK\n"
                "form TF_Titulo_Receber_Novo\n"
                "expect view_TituloReceber = " +
                daily::ReceberAbertos(valor, "codigo_cliente = " + std::string(daily::kCliente)) +
                "\n"
                "close\n";
       },
       nullptr, true},
      {"receipts_by_customer", "faturel", "ex_recebimento_titulo",
       [](const auto& valor) {
         return "form TF_Recebimento_Titulo\n"
                "select ComboBox1 = Cliente\n"
                "type Edit2 = " + std::string(daily::kCliente) + "\n"
                "click b_executa\n"
                "expect DBGrid3 = " +
                valor("SELECT COUNT(*) FROM korva_fin.v_titulo_receber_aberto WHERE codigo_empresa_local = 1 "
                      "AND codigo_cliente = " + std::string(daily::kCliente)) +
                "\n"
                "close\n";
       },
       nullptr, true},
      {"payables_by_supplier", "faturel", "ex_titulo_pagar",
       [](const auto& valor) {
         return "form TF_Titulo_Pagar\n"
                "select ComboBox1 = Código Fornecedor\n"
                "select ComboBox2 = =\n"
                "type Word_Search = " + std::string(daily::kFornecedor) + "\n"
                "click B_Pesquisa\n"
                "expect DBGrid1 = " +
                daily::PagarAbertos(valor, "codigo_fornecedor = " + std::string(daily::kFornecedor)) +
                "\n"
                "close\n";
       },
       nullptr, true},
      {"payables_by_due_date", "faturel", "ex_titulo_pagar",
       [](const auto& valor) {
         const std::string dia = valor("SELECT TO_CHAR(TRUNC(SYSDATE) + 7, 'DD/MM/YYYY') FROM dual");
         return "form TF_Titulo_Pagar\n"
                "select ComboBox1 = Data Vencimento\n"
                "select ComboBox2 = =\n"
                "type Word_Search = " + dia + "\n"
                "click B_Pesquisa\n"
                "expect DBGrid1 = " + daily::PagarAbertos(valor, "data_vencimento = TRUNC(SYSDATE) + 7") +
                "\n"
                "close\n";
       },
       nullptr, true},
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
